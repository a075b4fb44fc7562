// The games of one date and sport as the board shows them: by game number (the visiting,
// odd team's number), each with both team records as they stand on the schedule file and,
// in baseball, the names of the listed pitchers.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/records/line_record.h"
#include "common/storage/office.h"

namespace tb {

struct BoardTeam {
  LineRecord record;
  std::string pitcher_name;  // baseball: the listed pitcher's, blank when PITCHERS has none
};

// A schedule brought in by import may lack one team of a game: the other stands alone.
struct BoardGame {
  std::optional<BoardTeam> visitor;  // the odd team
  std::optional<BoardTeam> home;     // the even team
};

std::vector<BoardGame> board_games(Office& office, std::string_view sched_date, Sport sport);

}  // namespace tb
