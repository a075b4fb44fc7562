// The six single-game baseball wagers: a side ("S") or a total ("T") followed by its
// pitcher condition: "AC" action, "LP" both listed pitchers, "LV" the visitor's, "LH"
// the home team's (sides only). Sides are priced by money line, or by run line when the
// money line is zero; totals by the price of the total.
#pragma once

#include "common/records/wager.h"
#include "common/storage/odds_table.h"
#include "settle/game_book.h"
#include "settle/grading.h"

namespace tb::settle {

// Whether the starting pitchers the condition names are the ones listed in the wager.
// A team line record that is missing fails the condition.
bool pitcher_condition_holds(const CustRecord& wager, const GameBook& games);

// `baseball` is the entry of sport 6.
Verdict grade_baseball_single(const CustRecord& wager, const GameBook& games, const SportOdds& baseball);

}  // namespace tb::settle
