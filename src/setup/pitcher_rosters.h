// The pitcher rosters (PITCHERS): one roster of fifteen pitchers per baseball team, added,
// deleted, named and printed. Reached from the baseball options, with LINEFILE closed;
// it returns to the "SETUP ODDS" menu.
#pragma once

#include "setup/setup_call.h"

namespace tb::setup {

void pitcher_rosters(SetupCall& call);

}  // namespace tb::setup
