// The forms of the action report's columns. Lines and totals are in tenths; the sign of
// a line stands in a fixed position left of its digits.
//
//   side line        "+ 3.5" "-10.5"  a sign ("+" for zero), one suppressed digit, a digit, point, decimal
//   total            " 45.5" "215.5"  two suppressed digits, a digit, point, decimal
//   teaser line      "  3.5" " -1.5"  as a side line, the sign shown only when negative
//   leg line        "   3.5" "-  1.5" as a teaser line with two suppressed digits (a parlay leg,
//                                     a teaser leg, a baseball parlay leg)
//   baseball total   "+ 8.5"          always "+"
//   money line       "-140" " 120"    a minus or a space, three digits with leading zeros as spaces
//   wagered          "99,999"         blank when zero; the amount without its sign
//   won/lost        "-99,999"         a floating minus, blank when zero
// The amounts are only printed: one of more digits than its field keeps the field's last
// column and grows left over the blank columns before it ("123,456", "-1,234,567").
#pragma once

#include <string>
#include <string_view>

#include "common/records/display_edit.h"

namespace tb::setup {

std::string side_line_text(Amount tenths);
std::string total_line_text(Amount tenths);
std::string teaser_line_text(Amount tenths);
std::string leg_line_text(Amount tenths);
std::string baseball_total_text(Amount tenths);
std::string money_line_text(Amount price);
// "OV" for "1", "UN" for "2", blanks for a side.
std::string_view over_under_text(char choice);

// The amount placed in its field that starts at `col`.
PlacedFigure wagered_figure(Amount amount, int col);
PlacedFigure won_lost_figure(Amount amount, int col);

}  // namespace tb::setup
