// Parlays ("PAR") and teasers ("TEA") of every sport but baseball: 2 to 6 teams, the
// first in the wager's own fields, the others in its leg entries. A tie takes a team out
// and lowers the odds to those for one team fewer; a teaser first moves every line by
// the points bought. The teased lines and the lowered odds are written into `wager`,
// which the caller keeps only when the wager is graded.
#pragma once

#include "common/cust_record.h"
#include "settle/game_book.h"
#include "settle/grading.h"
#include "settle/sport_odds_table.h"

namespace tb::settlement {

// Teaser points in tenths for the first team's sport and the option bought ("0".."2"):
// basketball (sports 1 and 2) 4, 4.5 or 5 points, every other sport 6, 6.5 or 7.
Amount teaser_points(char sport, char option);

Verdict grade_parlay_or_teaser(CustRecord& wager, const GameBook& games, const SportOddsTable& table);

}  // namespace tb::settlement
