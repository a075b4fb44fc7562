// How the profit and loss screens show their figures: an amount in 13 characters (nine
// digits grouped as 999,999,999, a floating minus) and a percentage in 6 (a sign
// position, three digits with leading zeros as spaces, the point and the decimal).
#pragma once

#include <string>

#include "common/number_forms.h"

namespace tb::setup {

inline constexpr int kProfitAmountWidth = 13;
inline constexpr int kPercentageWidth = 6;

std::string profit_amount_text(Amount amount);
std::string percentage_text(Amount tenths);

}  // namespace tb::setup
