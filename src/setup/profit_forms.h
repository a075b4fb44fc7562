// How the profit and loss screens show their figures: an amount in 13 characters (nine
// digits grouped as 999,999,999, a floating minus) and a percentage in 6 (a sign
// position, three digits with leading zeros as spaces, the point and the decimal).
// The amounts are only shown: a sum of more digits (a sport's four types, the office's
// seven sports) keeps the field's last column and grows left over the blank columns.
#pragma once

#include <string>

#include "common/records/display_edit.h"

namespace tb::setup {

inline constexpr int kProfitAmountWidth = 13;
inline constexpr int kPercentageWidth = 6;

// The amount placed in its field that starts at `col`.
PlacedFigure profit_amount_figure(Amount amount, int col);
std::string percentage_text(Amount tenths);

}  // namespace tb::setup
