// The schedule date YYMMDD, the same form as in the keys of the schedule and the account
// file. Two-digit years, no century: every two digits are a year of this system's era.
#pragma once

#include <string_view>

namespace tb {

// Six digits with the month 01 to 12 and the day 01 to 31, the two-digit groups compared as
// the office's date dialogs always have: no check relates the day to the month, so 260231 is
// a date the operator may type.
bool has_date_form(std::string_view yymmdd);

// A date of the form above that the calendar has: the two-digit year counts in this century
// (year 00 is a leap year), so 260229 is refused and 280229 taken. What comes from outside
// the office's screens (a schedule loaded from a file) must be such a day.
bool is_calendar_date(std::string_view yymmdd);

}  // namespace tb
