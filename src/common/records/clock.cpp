/*
 * Yields the time as one twelve-digit text, YYMMDDHHMMSS, from which the public methods cut their
 * parts by position. A fixed time is checked once, when the clock is made, and from then on now()
 * returns it in place of the system's time.
 */
#include "common/records/clock.h"

#include <algorithm>
#include <ctime>
#include <stdexcept>

#include "common/records/schedule_date.h"

namespace tb {

namespace {

// A day the calendar has, an hour 00 to 23 and a minute 00 to 59.
bool is_minute_of_the_calendar(std::string_view yymmddhhmm) {
  auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
  if (yymmddhhmm.size() != 10 || !std::all_of(yymmddhhmm.begin(), yymmddhhmm.end(), is_digit)) return false;
  std::string_view hh = yymmddhhmm.substr(6, 2), mm = yymmddhhmm.substr(8, 2);
  // Two-digit texts compare in the order of their numbers, which holds only because length and
  // digits were checked first: "23" passes, "24" does not.
  return is_calendar_date(yymmddhhmm.substr(0, 6)) && hh < "24" && mm < "60";
}

}  // namespace

Clock Clock::fixed(std::string_view yymmddhhmm) {
  if (!is_minute_of_the_calendar(yymmddhhmm))
    throw std::invalid_argument("TALLYBOOK_NOW must be ten digits YYMMDDHHMM of a real date and time, not \"" +
                                std::string(yymmddhhmm) + "\"");
  Clock clock;
  // Seconds are added to give the same twelve digits as the system clock: "2612220532" becomes
  // "261222053200".
  clock.fixed_ = std::string(yymmddhhmm) + "00";
  return clock;
}

std::string Clock::now() const {
  if (fixed_) return *fixed_;
  std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  char text[16];
  std::strftime(text, sizeof text, "%y%m%d%H%M%S", &local);
  return text;
}

std::string Clock::yymmdd() const { return now().substr(0, 6); }
std::string Clock::hhmm() const { return now().substr(6, 4); }
std::string Clock::hhmmss() const { return now().substr(6, 6); }

}  // namespace tb
