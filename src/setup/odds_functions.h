// The functions of the "SETUP ODDS" menu, each on the LINEFILE the menu made for it.
#pragma once

#include "common/storage/indexed_file.h"
#include "setup/setup_call.h"

namespace tb::setup {

enum class StraightOrTotal { kStraight, kTotal };

void straight_odds(SetupCall& call, LineFile& lines, StraightOrTotal which);  // choices 1 and 2
void parlay_odds(SetupCall& call, LineFile& lines);                           // 3
void teaser_odds(SetupCall& call, LineFile& lines);                           // 4
void imbalance_amounts(SetupCall& call, LineFile& lines);                     // 5
void collect_on_ties(SetupCall& call, LineFile& lines);                       // 6
void baseball_options(SetupCall& call, LineFile& lines);                      // 7, and the rosters

}  // namespace tb::setup
