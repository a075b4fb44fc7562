#include "review/review.h"

#include "review/review_call.h"

namespace tb::review {
namespace {

struct ReviewFunction {
  ProgramFunction shown;
  void (*run)(ReviewCall&);
};

// The line analysis asks for the sport; every function confirms or changes its date itself.
const std::vector<ReviewFunction>& functions() {
  static const std::vector<ReviewFunction> table{
      {{"11", "LINE ANALYSIS", "", "A", false, {Ask::kSport}, "999 Ends"}, line_analysis},
      {{"12", "ACCOUNT ACTIVITY", "", "B", false, {}, "9999 Ends"}, account_activity},
      {{"13", "WAGER DELETION", "", "C", false, {}, "9 Exits"}, wager_deletion},
  };
  return table;
}

const FunctionTable& shown_functions() {
  static const FunctionTable table = shown_of(functions());
  return table;
}

}  // namespace

void review(Platform& platform, const CallParameters& params) {
  // review takes no function code: the mode alone, its first character, picks the function.
  const ReviewFunction* function = find_function(functions(), "", std::string_view(params.mode).substr(0, 1));
  LineFile line_file(platform.office);
  CustFile cust_file(platform.office);
  ReviewCall call{platform, params.sched_date, Sport::of(params.sport), line_file, cust_file};
  if (function) function->run(call);  // a mode review does not know does nothing
}

const Program& program() {
  static const Program review_program{
      "review",
      {{Parameter::kCode, "  ", kNotUsed},
       {Parameter::kSchedDate, "", "schedule date YYMMDD"},
       {Parameter::kSport, "1", "sport code 1 to 7 (line analysis)"},
       {Parameter::kMode, "A", "A line analysis, B account activity, C wager deletion"}},
      [](Platform& platform, CallParameters& params) { review(platform, params); },
      &shown_functions(),
      "the action per game and line, one account's activity, the deletion of old wagers",
  };
  return review_program;
}

}  // namespace tb::review
