// How the odds screens show a pair: LAY in four characters (two integer digits with
// leading zeros as spaces, the point, the decimal: 10.5, " 5.0", "  .5", and four spaces
// for zero), TK in two (a leading zero as a space, 00 as two spaces); and the hockey
// line style beside the hockey straight odds.
#pragma once

#include <string>
#include <string_view>

#include "common/records/number_forms.h"

namespace tb::setup {

inline constexpr int kLayWidth = 4;
inline constexpr int kTakeWidth = 2;
inline constexpr int kLineStyleWidth = 23;

std::string lay_text(Amount lay10);
std::string take_text(Amount take);
// "Split Line" for "1", "Canadian Line" for "2", blanks otherwise; 23 characters.
std::string line_style_text(std::string_view style);

}  // namespace tb::setup
