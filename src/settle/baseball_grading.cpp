/*
 * Grades one single-game baseball wager by steps whose order matters: its kind, the pitcher
 * condition, the score, a cancelled game, and last the total or side rule. Pitchers and scores
 * come from the GameBook, and the scores are turned into tenths to compare with the wager's line.
 * SportOdds settles only ties, as lost or as no action. The wager is read and never changed.
 */
#include "settle/baseball_grading.h"

namespace tb::settle {
namespace {

bool pitcher_is(const GameBook& games, Amount team_no, Amount listed) {
  auto started = games.baseball_pitcher(team_no);
  return started && *started == listed;
}

Verdict grade_total_runs(const CustRecord& wager, const GameScore& game, const SportOdds& baseball) {
  bool over = side_of(wager.get(cust::side_choice)[0]) == Side::kOver;
  // Scores of 5 and 4 make 90 tenths; against a line of 85 the over wins and the under loses.
  switch (compare_total(combined_score(game.first, game.second), wager.get(cust::bb_line), over)) {
    case TotalResult::kTie:
      return baseball.collect_total ? Verdict::kLost : Verdict::kNoAction;
    case TotalResult::kWon:
      return Verdict::kWon;
    case TotalResult::kLost:
      break;
  }
  return Verdict::kLost;
}

Verdict grade_side(const CustRecord& wager, const GameScore& game, const SportOdds& baseball) {
  Amount team = wager.get(cust::team_no);
  auto [own, opponent] = own_scores(game, team);
  bool run_line = wager.get(cust::ml_price) == 0;
  // The line counts only when there is no money line price. Won 4 to 3 with a line of -15, the
  // margin is 10 - 15 = -5 and the wager loses; by money line it is 10 and wins.
  Amount margin = side_margin(own, opponent, run_line ? wager.get(cust::bb_line) : 0);
  if (margin == 0) return baseball.collect_straight ? Verdict::kLost : Verdict::kNoAction;
  return margin > 0 ? Verdict::kWon : Verdict::kLost;
}

}  // namespace

bool pitcher_condition_holds(const CustRecord& wager, const GameBook& games) {
  const Amount odd = odd_team_of(wager.get(cust::team_no));
  const Amount even = odd + 1;
  // A type that yields no condition is treated as action, which asks nothing of the pitchers.
  switch (pitcher_condition_of(wager.get(cust::wager_type)).value_or(PitcherCondition::kAction)) {
    case PitcherCondition::kBothListed:
      return pitcher_is(games, odd, wager.get(cust::odd_pitcher)) &&
             pitcher_is(games, even, wager.get(cust::even_pitcher));
    case PitcherCondition::kVisitorListed: return pitcher_is(games, odd, wager.get(cust::odd_pitcher));
    case PitcherCondition::kHomeListed: return pitcher_is(games, even, wager.get(cust::even_pitcher));
    case PitcherCondition::kAction: break;
  }
  return true;
}

Verdict grade_baseball_single(const CustRecord& wager, const GameBook& games, const SportOdds& baseball) {
  const WagerKind kind = wager_kind(wager);
  // Wagers of other kinds get the same verdict as a missing score.
  if (kind != WagerKind::kBaseballSide && kind != WagerKind::kBaseballTotal) return Verdict::kNotGraded;
  // The condition is examined before the score: a pitcher change voids the wager even
  // while its game is still unscored.
  if (!pitcher_condition_holds(wager, games)) return Verdict::kNoAction;
  auto game = games.score(Sport::of(wager.get(cust::sport_code)), wager.get(cust::team_no));
  if (!game) return Verdict::kNotGraded;
  if (is_cancelled_game(game->first, game->second)) return Verdict::kNoAction;
  return kind == WagerKind::kBaseballTotal ? grade_total_runs(wager, *game, baseball) : grade_side(wager, *game, baseball);
}

}  // namespace tb::settle
