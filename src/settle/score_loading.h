// "Loading Scores": the score file rebuilt from the final scores on the team line
// records of the run date, one record per game that has a score.
#pragma once

#include <string_view>

#include "common/storage/indexed_file.h"

namespace tb::settle {

// The games written, counted in three digits (999 + 1 is 000).
int rebuild_score_file(LineFile& lines, ScoreFile& scores, std::string_view run_date);

}  // namespace tb::settle
