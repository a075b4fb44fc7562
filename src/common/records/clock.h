// The office clock: the system clock, or a fixed time given as YYMMDDHHMM (the setting
// TALLYBOOK_NOW), so that tests and demonstrations see the same day every time.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tb {

class Clock {
 public:
  // The system clock (local time).
  Clock() = default;
  // A fixed time; refuses anything but ten digits of a day the calendar has, an hour and a
  // minute.
  static Clock fixed(std::string_view yymmddhhmm);

  std::string yymmdd() const;  // "261222"
  std::string hhmm() const;    // "0532"
  std::string hhmmss() const;  // "053200"

 private:
  std::string now() const;  // YYMMDDHHMMSS
  std::optional<std::string> fixed_;
};

}  // namespace tb
