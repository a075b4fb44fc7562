// The markers of an account's activity lines: at column 48 the side of the bet ("OV"
// over, "UN" under, blank for a side), a teaser's points instead ("6 ", "6-", "7 ": 6,
// 6 1/2, 7 points), "NA" for a graded wager that had no action; at column 79 the
// pitcher condition of a baseball wager ("AC", "LP", "LH", "LV").
#pragma once

#include <string>
#include <string_view>

#include "common/records/cust_record.h"

namespace tb::review {

// `side_choice` "0" side, "1" over, "2" under; anything else is shown blank.
std::string_view side_marker(std::string_view side_choice);
// Whole points, then "-" for a half point or a blank.
std::string points_marker(Amount points_tenths);
// Status "8" graded or "9" posted.
bool is_graded(const CustRecord& wager);
// Graded or posted with a zero result: a push or no action.
bool shows_no_action(const CustRecord& wager);
// The listed pitchers that must start: the home (even) team's, the visitor's (odd), or
// both; a pitcher number of zero is no condition.
std::string_view pitcher_marker(Amount even_pitcher, Amount odd_pitcher);

}  // namespace tb::review
