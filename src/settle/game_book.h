// What the grading of a run knows about the games of the run date: the final scores as
// the score file holds them (by sport and the game's odd team) and, for baseball, each
// team's starting pitcher as its team line record holds it. Neither file changes while
// the wagers are graded, so both are read once and looked up from memory.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/records/team_pairing.h"
#include "common/storage/indexed_file.h"

namespace tb::settle {

// The two final scores of a game, in whole points or runs.
struct GameScore {
  Amount first;   // the odd team
  Amount second;  // the even team
};

class GameBook {
 public:
  void add_score(const ScoreRecord& record);
  void add_team_line(const LineRecord& record);

  // The game of `team_no` (odd or even) in `sport`; absent while it has no score.
  std::optional<GameScore> score(Sport sport, Amount team_no) const;
  // The pitcher_no of the baseball team line record of the run date; absent without one.
  std::optional<Amount> baseball_pitcher(Amount team_no) const;
  // Every game the book knows anything of (a score, a baseball team's pitcher), by sport and
  // odd team, in key order.
  std::vector<std::pair<Sport, Amount>> games() const;

 private:
  std::unordered_map<std::string, GameScore> scores_;
  std::unordered_map<Amount, Amount> pitchers_;
};

// The score of the backed team and of its opponent.
struct OwnScores {
  Amount own, opponent;
};
OwnScores own_scores(const GameScore& game, Amount team_no);

// Every score record, and the baseball team line records of the run date.
GameBook load_game_book(ScoreFile& scores, LineFile& lines, std::string_view run_date);

}  // namespace tb::settle
