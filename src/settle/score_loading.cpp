#include "settle/score_loading.h"

#include "common/records/final_score.h"
#include "common/records/team_pairing.h"

namespace tb::settle {
namespace {

constexpr int kCountDigits = 3;  // the count of games shown keeps three digits
constexpr std::string_view kLeadingScoreRecord = "1000000000";

bool is_odd_team_of_date(const LineRecord& team, std::string_view run_date) {
  return team.get(line::sched_date) == run_date && is_odd_team(team.get(line::team_no));
}

}  // namespace

int rebuild_score_file(LineFile& lines, ScoreFile& scores, std::string_view run_date) {
  scores.empty();
  int count = 0;
  scores.write(ScoreRecord(kLeadingScoreRecord)).not_tested();
  LineRecord team, opponent;
  if (lines.read(control_key(Sport('1')), team).is_ok()) {
    while (lines.read_next(team).is_ok()) {
      if (!is_odd_team_of_date(team, run_date)) continue;
      // The next record is the opponent, taken without checking its number; a game
      // whose opponent is missing at the end of the file is dropped.
      if (!lines.read_next(opponent).is_ok()) break;
      if (!has_final_score(team, opponent)) continue;
      ScoreRecord game;
      game.put_raw(score::sport_code, team.raw(line::sport_code));
      game.put_raw(score::team_no, team.raw(line::team_no));
      game.put_raw(score::first_team_score, score_file_score(team));
      game.put_raw(score::second_team_score, score_file_score(opponent));
      if (scores.write(game).is_ok()) count = int(keep_low_order_digits(count + 1, kCountDigits));
    }
  }
  return count;
}

}  // namespace tb::settle
