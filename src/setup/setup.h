// `setup`: the office's odds, warning amounts, tie rules, baseball line and pitcher
// rosters, and the day's reports. The office menu calls it with three parameters: the
// function code ("14" the "SETUP ODDS" menu, "15" a report), the schedule date YYMMDD and
// the report option ("B" transaction listing, "C" action report, anything else profit and
// loss). Any other code returns at once. Started on its own, with no caller, it asks for
// the schedule date and shows its menu.
#pragma once

#include <string>

#include "common/program/platform.h"
#include "common/program/program.h"
#include "setup/setup_call.h"

namespace tb::setup {

// The parameters are only read. `state` is what the program keeps between two calls of
// one caller; `on_own`: started without a caller.
void setup(Platform& platform, SetupState& state, const std::string& code, const std::string& sched_date,
           const std::string& option, bool on_own = false);

// Called by the office menu or the command line: code, date and option in that order; a
// call that gives no code starts setup on its own. What it keeps between calls lives as
// long as the process that calls it.
const Program& program();

}  // namespace tb::setup
