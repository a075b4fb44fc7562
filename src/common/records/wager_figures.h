// How a wager's lines, totals and prices are shown and printed: lines and totals in tenths,
// prices in whole units. Each screen and report has kept its own form since the office began,
// so each form is named for where it appears; all are built here from the same few pieces.
#pragma once

#include <string>

#include "common/records/number_forms.h"

namespace tb {

// Wager entry's lines and its recap.
//   line_form            "+ 3.5" "-10.5"  the sign ("+" also for zero), two digits with a leading
//                                         zero as a space, a point, one digit; zero "+    "
//   total_form           "215.5" " 45.5"  zero shows as five spaces
//   price_form           "-140" " 120"    "-" for a negative price, a space otherwise, three
//                                         digits with leading zeros as spaces
//   run_line_form        "- 1.5"          the sign, a space, one digit, a point, one digit
//   baseball_total_form  "  8.5"          a space, two digits with a leading zero as a space,
//                                         a point, one digit
std::string line_form(Amount line);
std::string total_form(Amount total);
std::string price_form(Amount price);
std::string run_line_form(Amount run_line);
std::string baseball_total_form(Amount total);

// The action report's columns; the sign of a line stands in a fixed position left of its digits.
//   side_line_text       "+ 3.5" "-10.5"  a sign ("+" for zero), one suppressed digit, a digit,
//                                         point, decimal
//   total_line_text      " 45.5" "215.5"  two suppressed digits, a digit, point, decimal
//   teaser_line_text     "  3.5" "- 1.5"  as a side line, the sign shown only when negative
//   leg_line_text       "   3.5" "-  1.5" as a teaser line with two suppressed digits (a parlay
//                                         leg, a teaser leg, a baseball parlay leg)
//   baseball_total_text  "+ 8.5"          always "+"
//   money_line_text      "-140" " 120"    a minus or a space, three digits with leading zeros
//                                         as spaces, all blank for zero
std::string side_line_text(Amount tenths);
std::string total_line_text(Amount tenths);
std::string teaser_line_text(Amount tenths);
std::string leg_line_text(Amount tenths);
std::string baseball_total_text(Amount tenths);
std::string money_line_text(Amount price);

// Review's screens, each right-justified in a field of `width`:
//   line_figure   the side line form ("+ 3.5", "-10.0")
//   total_figure  tenths with a point ("215.5", " 8.5")
//   price_figure  a money line with a floating "-" ("-140", " 120")
std::string line_figure(Amount tenths, int width);
std::string total_figure(Amount tenths, int width);
std::string price_figure(Amount price, int width);

}  // namespace tb
