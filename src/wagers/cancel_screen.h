// Cancel a wager (menu "01C", or `tallybook wagers C DATE`): an open wager of the date found
// by its key (the account, then the sport, team and sequence digit), shown in the recap's
// form and confirmed, then cancelled in one unit (wager_cancel.h). The account number 9999
// ends the function. The date is held against settlement while the function runs.
#pragma once

#include "common/program/program.h"

namespace tb::wagers {

void cancel_wagers(Platform& platform, const CallParameters& params);

}  // namespace tb::wagers
