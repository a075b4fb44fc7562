// The "SETUP ODDS" menu: straight, totals, parlay and teaser odds, imbalance amounts,
// collect on ties and the baseball options; 9 returns to the caller, 0 and 8 show the
// menu again. LINEFILE is open only while a function runs.
#pragma once

#include "setup/setup_call.h"

namespace tb::setup {

void setup_menu(SetupCall& call);

}  // namespace tb::setup
