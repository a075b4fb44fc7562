/*
 * Tells whether a game is scored by reading its odd team and the record after it; a failed read
 * answers false.
 */
#include "wagers/scored_game.h"

#include "common/records/final_score.h"
#include "common/records/team_pairing.h"

namespace tb::wagers {

bool game_has_final_score(LineFile& lines, std::string_view sched_date, Sport sport, int team_no) {
  LineRecord odd_team, opponent;
  if (!lines.read(line_key(sport, sched_date, int(odd_team_of(team_no))), odd_team).is_ok()) return false;
  // Goes on from the record just read, so no other read of this file may come between.
  if (!lines.read_next(opponent).is_ok()) return false;
  return has_final_score(odd_team, opponent);
}

}  // namespace tb::wagers
