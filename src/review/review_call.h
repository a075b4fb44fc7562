// What one call of review hands the function it runs: the caller's schedule date and
// sport, and both of the office's files, opened by the call for all three functions.
#pragma once

#include <string>

#include "common/program/platform.h"
#include "common/storage/indexed_file.h"

namespace tb::review {

struct ReviewCall {
  Platform& platform;
  std::string sched_date;
  Sport sport;
  LineFile& line_file;
  CustFile& cust_file;

  Terminal& terminal() { return platform.terminal; }
};

void line_analysis(ReviewCall& call);     // "A"
void account_activity(ReviewCall& call);  // "B"
void wager_deletion(ReviewCall& call);    // "C"

}  // namespace tb::review
