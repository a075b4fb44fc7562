// How a wager's line, total and prices show on the entry lines and the recap.
#pragma once

#include <string>

#include "common/records/number_forms.h"
#include "common/records/sport.h"

namespace tb::wagers {

// A spread in tenths, 5 characters: the sign first ("+" also for zero), then two digits
// with a leading zero as a space, a point and one digit ("+ 3.5", "-10.5"); zero shows
// as "+" and four spaces.
std::string line_form(Amount line);
// A total in tenths, 5 characters ("215.5", " 45.5"); zero shows as five spaces.
std::string total_form(Amount total);
// A baseball price, 4 characters: "-" for a negative price, a space otherwise, then three
// digits with leading zeros as spaces ("-140", " 120").
std::string price_form(Amount price);
// A baseball run line in tenths, 5 characters: the sign, a space, one digit, a point and
// one digit ("- 1.5").
std::string run_line_form(Amount run_line);
// A baseball total in tenths, 5 characters: a space, two digits with a leading zero as a
// space, a point and one digit ("  8.5").
std::string baseball_total_form(Amount total);

// The marker of a teaser's points: football "6 ", "6-", "7 ", basketball "4 ", "4-", "5 "
// for point types 1 to 3 (a "-" for the half point).
std::string_view teaser_marker(Sport sport, int point_type);

}  // namespace tb::wagers
