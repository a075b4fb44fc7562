// Baseball parlays ("PAR" of sport 6): 2 to 4 teams, every one of them (the first
// included) in a baseball leg entry. A team whose listed pitcher did not start, whose
// game was cancelled or that ties is marked "9" (no action) and drops out of the payout.
#pragma once

#include "common/records/wager.h"
#include "common/storage/odds_table.h"
#include "settle/game_book.h"
#include "settle/grading.h"

namespace tb::settle {

// A won wager carries its "9" marks in `wager`; a lost one is left as it was.
Verdict grade_baseball_parlay(CustRecord& wager, const GameBook& games, const SportOdds& baseball);

}  // namespace tb::settle
