// Parlays ("PAR") and teasers ("TEA") of every sport but baseball: 2 to 6 teams, the
// first in the wager's own fields, the others in its leg entries. A tie takes a team out
// and lowers the odds to those for one team fewer; a teaser first moves every line by
// the points bought. The teased lines and the lowered odds are written into `wager`,
// which the caller keeps only when the wager is graded.
#pragma once

#include "common/records/cust_record.h"
#include "common/storage/odds_table.h"
#include "settle/game_book.h"
#include "settle/grading.h"

namespace tb::settle {

Verdict grade_parlay_or_teaser(CustRecord& wager, const GameBook& games, const OddsTable& table);

}  // namespace tb::settle
