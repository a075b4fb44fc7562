// `ledger`: final scores, account maintenance and the final-score and balance printouts.
// The office menu calls it with four parameters that select one function; the function
// runs with the operator and the program returns when it ends.
#pragma once

#include "common/program/program.h"

namespace tb::ledger {

// Code "06" to "10", the schedule date YYMMDD, the sport "1" to "7" and the mode ("D"
// display, "P" print, "V" verify, anything else the default function of the code). All
// four are only read: a date typed in the schedule-date dialog lives for this call only.
void ledger(Platform& platform, const CallParameters& params);

const Program& program();

}  // namespace tb::ledger
