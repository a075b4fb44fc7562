// The parameters a caller hands a program by reference, each by its name. Every program
// takes them in its own order (its call order: `ledger` code, date, sport, mode; `setup`
// code, date, option); a parameter a program does not use is still carried, so the caller
// gets back what it passed.
#pragma once

#include <string>
#include <string_view>
#include <string_view>
#include <vector>

#include "common/records/clock.h"

namespace tb {

enum class Parameter { kCode, kSchedDate, kSport, kMode };

struct CallParameters {
  std::string code;        // the function code ("06"), or the first parameter a program does not use
  std::string sched_date;  // YYMMDD
  std::string sport;       // "1" to "7"
  std::string mode;        // the mode or option letter

  std::string& operator[](Parameter p);
  const std::string& operator[](Parameter p) const;
};

// One place of a program's call order, with what it holds when the caller gives nothing and
// what the program takes there (for the command line's help).
struct CallPlace {
  Parameter parameter;
  std::string default_value;  // the schedule date's default is always the clock's date
  std::string_view meaning = {};
};
using CallOrder = std::vector<CallPlace>;

// The meaning of a place a program takes but never reads (settle's first, third and fourth).
inline constexpr std::string_view kNotUsed = "not used";

// The parameters of a call: the words given in call order (at most one a place), the
// defaults for the rest.
CallParameters parameters_in_order(const CallOrder& order, const std::vector<std::string>& words,
                                   const Clock& clock);
// The parameters as the caller sees them, in call order.
std::vector<std::string> in_call_order(const CallOrder& order, const CallParameters& params);

}  // namespace tb
