/*
 * Turns a caller's words into named parameters and back, with the program's call order as the map
 * in both directions. The subscript operators tie each name to its field, so neither direction
 * depends on a particular order.
 */
#include "common/program/call_parameters.h"

#include <utility>

namespace tb {

std::string& CallParameters::operator[](Parameter p) {
  // The const overload holds the only switch; the cast gives back the write access this object
  // already had.
  return const_cast<std::string&>(std::as_const(*this)[p]);
}

const std::string& CallParameters::operator[](Parameter p) const {
  switch (p) {
    case Parameter::kCode: return code;
    case Parameter::kSchedDate: return sched_date;
    case Parameter::kSport: return sport;
    case Parameter::kMode: break;
  }
  return mode;
}

CallParameters parameters_in_order(const CallOrder& order, const std::vector<std::string>& words,
                                   const Clock& clock) {
  CallParameters params;
  // Set before the loop, which leaves the date alone when no word is given for it, so it holds
  // even in an order without a date.
  params.sched_date = clock.yymmdd();
  for (std::size_t i = 0; i < order.size(); ++i) {
    std::string& place = params[order[i].parameter];
    if (i < words.size())
      place = words[i];
    else if (order[i].parameter != Parameter::kSchedDate)
      place = order[i].default_value;
  }
  return params;
}

std::vector<std::string> in_call_order(const CallOrder& order, const CallParameters& params) {
  std::vector<std::string> words;
  for (const CallPlace& place : order) words.push_back(params[place.parameter]);
  return words;
}

}  // namespace tb
