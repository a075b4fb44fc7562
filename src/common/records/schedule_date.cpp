/*
 * Checks YYMMDD dates at two levels: the digit form, and then the real calendar. The calendar
 * check builds on the form check.
 */
#include "common/records/schedule_date.h"

#include <algorithm>
#include <chrono>
#include <string>

namespace tb {
namespace {

// Expects digits at both positions; nothing is checked here.
unsigned two_digits(std::string_view yymmdd, std::size_t at) {
  return unsigned(yymmdd[at] - '0') * 10 + unsigned(yymmdd[at + 1] - '0');
}

}  // namespace

bool has_date_form(std::string_view yymmdd) {
  if (yymmdd.size() != 6 || !std::all_of(yymmdd.begin(), yymmdd.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  // Groups of equal length compare as text just as they would as numbers.
  std::string_view mm = yymmdd.substr(2, 2), dd = yymmdd.substr(4, 2);
  return mm > "00" && mm < "13" && dd > "00" && dd < "32";
}

bool is_calendar_date(std::string_view yymmdd) {
  // Goes first because two_digits indexes and subtracts unchecked.
  if (!has_date_form(yymmdd)) return false;
  const std::chrono::year_month_day day{std::chrono::year(2000 + int(two_digits(yymmdd, 0))),
                                        std::chrono::month(two_digits(yymmdd, 2)),
                                        std::chrono::day(two_digits(yymmdd, 4))};
  return day.ok();
}

}  // namespace tb
