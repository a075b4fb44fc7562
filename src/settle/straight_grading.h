// Straight bets on a point spread ("STR") and over/under totals ("TOT") of every sport
// but baseball. Hockey is graded by the same rules.
#pragma once

#include "common/records/cust_record.h"
#include "common/storage/odds_table.h"
#include "settle/game_book.h"
#include "settle/grading.h"

namespace tb::settle {

// `odds` is the entry of the wager's sport (its collect-on-ties flags).
Verdict grade_straight(const CustRecord& wager, const GameBook& games, const SportOdds& odds);
Verdict grade_total(const CustRecord& wager, const GameBook& games, const SportOdds& odds);

}  // namespace tb::settle
