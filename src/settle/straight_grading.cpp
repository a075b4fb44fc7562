/*
 * Grades single bets on a side or a total against the game's final score. Both functions leave the
 * wager ungraded when the game book has no score for its team, and both let the sport's collect
 * flag decide whether a tie loses or is a push.
 */
#include "settle/straight_grading.h"

namespace tb::settle {

Verdict grade_straight(const CustRecord& wager, const GameBook& games, const SportOdds& odds) {
  Amount team = wager.get(cust::team_no);
  auto game = games.score(Sport::of(wager.get(cust::sport_code)), team);
  if (!game) return Verdict::kNotGraded;
  // The game may be found through either team, so the scores are first turned to the bettor's
  // side.
  auto [own, opponent] = own_scores(*game, team);
  Amount margin = side_margin(own, opponent, wager.get(cust::wager_line));
  if (margin == 0) return odds.collect_straight ? Verdict::kLost : Verdict::kPush;
  return margin > 0 ? Verdict::kWon : Verdict::kLost;
}

Verdict grade_total(const CustRecord& wager, const GameBook& games, const SportOdds& odds) {
  auto game = games.score(Sport::of(wager.get(cust::sport_code)), wager.get(cust::team_no));
  if (!game) return Verdict::kNotGraded;
  // Any side choice other than "1" is graded as under.
  bool over = wager.get(cust::side_choice) == "1";
  switch (compare_total(combined_score(game->first, game->second), wager.get(cust::wager_total), over)) {
    case TotalResult::kTie:
      return odds.collect_total ? Verdict::kLost : Verdict::kPush;
    case TotalResult::kWon:
      return Verdict::kWon;
    case TotalResult::kLost:
      break;
  }
  return Verdict::kLost;
}

}  // namespace tb::settle
