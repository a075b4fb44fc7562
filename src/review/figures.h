// The amounts of review's screens, right-justified in their fields with leading zeros as
// spaces: "0" for zero, "," between thousands, a floating "-"; a field too narrow for the
// commas shows the digits without them rather than lose the sign or a digit (a line of
// 999,999 against 0 differs by -999,999: seven digits and a sign in seven columns). Its
// lines, totals and prices are the wager figures of common/records/wager_figures.h.
#pragma once

#include <string>

#include "common/records/number_forms.h"

namespace tb::review {

std::string shown_amount(Amount amount, int width);

}  // namespace tb::review
