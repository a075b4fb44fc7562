// Whether a game has its final score as settlement grades it. Settlement's score file takes
// each team's score as three characters (baseball's two digits behind a "0") and keeps a
// game only when either score is above "000", compared as characters: a score of spaces,
// never entered, is not above it. Wager entry refuses a wager on such a game by the same
// rule, so that no wager is taken on a result already on file.
#pragma once

#include <string>

#include "common/records/line_record.h"

namespace tb {

// A team's final score as the score file takes it.
std::string score_file_score(const LineRecord& team);

// The game of `odd_team` and the record settlement takes as its opponent.
bool has_final_score(const LineRecord& odd_team, const LineRecord& opponent);

}  // namespace tb
