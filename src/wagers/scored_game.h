// No wager on a game whose final score is on file: a customer who knows the result could
// otherwise be paid for it. A game counts as scored exactly when settlement would grade it:
// its odd team and the record after it, which settlement takes as its opponent, by the
// score file's rule. The writer asks inside its unit; the dialog asks at the team step, so
// the operator learns at once.
#pragma once

#include <string_view>

#include "common/records/sport.h"
#include "common/storage/indexed_file.h"

namespace tb::wagers {

bool game_has_final_score(LineFile& lines, std::string_view sched_date, Sport sport, int team_no);

}  // namespace tb::wagers
