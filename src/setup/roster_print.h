// The printed list of every roster: a line per pitcher, the roster number and team name on
// a roster's first line only, three rosters a page.
#pragma once

#include "setup/setup_call.h"

namespace tb::setup {

// Prints nothing when pitcher 001 is not on file.
void print_rosters(SetupCall& call);

}  // namespace tb::setup
