// The figures of review's screens, each right-justified in its field with leading zeros
// as spaces:
//   amounts   "0" for zero, "," between thousands, a floating "-"; a field too narrow
//             for the commas shows the digits without them rather than lose the sign or
//             a digit (a line of 999,999 against 0 differs by -999,999: seven digits and
//             a sign in seven columns)
//   lines     a spread in tenths: its sign ("+" for zero too), two digits, a point, one
//             digit ("+ 3.5", "-10.0")
//   totals    tenths with a point ("215.5", " 8.5")
//   prices    a money line with a floating "-" ("-140", " 120")
#pragma once

#include <string>

#include "common/records/number_forms.h"

namespace tb::review {

std::string shown_amount(Amount amount, int width);
std::string line_figure(Amount tenths, int width);
std::string total_figure(Amount tenths, int width);
std::string price_figure(Amount price, int width);

}  // namespace tb::review
