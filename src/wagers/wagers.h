// `wagers`: wager entry at the counter. Runs for one schedule date and loops over accounts:
// each wager typed becomes a wager record, its stake counted at once in the team records of
// the schedule. Account 9999 ends the call. The sport code is the only parameter changed:
// it holds the last sport typed when the program returns.
#pragma once

#include "common/program/program.h"

namespace tb::wagers {

// Called with three parameters: the first not used, the schedule date YYMMDD (only read)
// and the sport code, which is handed back holding the last sport typed.
void take_wagers(Platform& platform, CallParameters& params);

const Program& program();

}  // namespace tb::wagers
