/*
 * Grades a parlay in passes over its legs: collect the scores, test the listed pitchers, grade
 * what is left, then mark the legs that dropped out. Two arrays carry the results between passes,
 * with leg j at index j - 1. The record is written only in the last pass, when no leg can lose any
 * more, so the earlier returns leave it untouched.
 */
#include "settle/baseball_parlay_grading.h"

#include <array>
#include <cstdlib>

namespace tb::settle {
namespace {

constexpr int kMostLegs = 4;

bool pitcher_is(const GameBook& games, Amount team_no, Amount listed) {
  auto started = games.baseball_pitcher(team_no);
  return started && *started == listed;
}

// Both team line records of the game must be on file; the pitchers given must have started.
bool leg_pitchers_hold(const CustRecord& wager, int j, const GameBook& games) {
  Amount even_listed = wager.get(cust::bb_leg_even_pitcher(j));
  Amount odd_listed = wager.get(cust::bb_leg_odd_pitcher(j));
  Amount odd = odd_team_of(wager.get(cust::bb_leg_team_no(j)));
  if (!games.baseball_pitcher(odd) || !games.baseball_pitcher(odd + 1)) return false;
  // A listed pitcher of zero asks nothing of that team.
  bool odd_holds = odd_listed == 0 || pitcher_is(games, odd, odd_listed);
  bool even_holds = even_listed == 0 || pitcher_is(games, odd + 1, even_listed);
  return odd_holds && even_holds;
}

bool has_pitcher_condition(const CustRecord& wager, int j) {
  return wager.get(cust::bb_leg_even_pitcher(j)) != 0 || wager.get(cust::bb_leg_odd_pitcher(j)) != 0;
}

enum class LegResult { kWon, kLost, kTie, kNoAction };

LegResult grade_leg(const CustRecord& wager, int j, const GameScore& game) {
  if (is_cancelled_game(game.first, game.second)) return LegResult::kNoAction;
  const Side side = side_of(wager.get(cust::bb_leg_side_choice(j))[0]);
  Amount price = wager.get(cust::bb_leg_price(j));
  if (side == Side::kSide) {
    auto [own, opponent] = own_scores(game, wager.get(cust::bb_leg_team_no(j)));
    // One field holds either a money line or a run line, and only a run line may enter the margin:
    // 5 to 3 with -15 gives 20 - 15 = 5, a win.
    Amount margin = side_margin(own, opponent, is_money_line_price(price) ? 0 : price);
    if (margin == 0) return LegResult::kTie;
    return margin > 0 ? LegResult::kWon : LegResult::kLost;
  }
  // For a total the same field is the total line: 4 and 4 make 80, a tie with 80.
  switch (compare_total(combined_score(game.first, game.second), price, side == Side::kOver)) {
    case TotalResult::kTie:
      return LegResult::kTie;
    case TotalResult::kWon:
      return LegResult::kWon;
    case TotalResult::kLost:
      break;
  }
  return LegResult::kLost;
}

}  // namespace

Verdict grade_baseball_parlay(CustRecord& wager, const GameBook& games, const SportOdds& baseball) {
  int count = int(wager.get(cust::team_count));
  // This range also keeps j - 1 inside the arrays below.
  if (count < 2 || count > kMostLegs) return Verdict::kNotGraded;
  std::array<GameScore, kMostLegs> game{};
  for (int j = 1; j <= count; ++j) {
    auto score = games.score(Sport::of(wager.get(cust::bb_leg_sport(j))), wager.get(cust::bb_leg_team_no(j)));
    if (!score) return Verdict::kNotGraded;
    game[j - 1] = *score;
  }

  // Pitchers are tested before any leg is graded, so a leg void by its pitcher cannot lose the
  // parlay by its score.
  std::array<bool, kMostLegs> no_action{};
  for (int j = 1; j <= count; ++j)
    if (Sport::of(wager.get(cust::bb_leg_sport(j))).is_baseball() && has_pitcher_condition(wager, j))
      no_action[j - 1] = !leg_pitchers_hold(wager, j, games);

  for (int j = 1; j <= count; ++j) {
    if (no_action[j - 1]) continue;
    switch (grade_leg(wager, j, game[j - 1])) {
      case LegResult::kWon:
        break;
      case LegResult::kLost:
        return Verdict::kLost;
      case LegResult::kTie:
        // With collect_parlay set, one tie loses the whole parlay at once.
        if (baseball.collect_parlay) return Verdict::kLost;
        no_action[j - 1] = true;
        break;
      case LegResult::kNoAction:
        no_action[j - 1] = true;
        break;
    }
  }
  for (int j = 1; j <= count; ++j)
    if (no_action[j - 1]) wager.put_raw(cust::bb_leg_side_choice(j), std::string(1, kNoActionLeg));
  // Won means that no leg lost; it is also the verdict when every leg dropped out.
  return Verdict::kWon;
}

}  // namespace tb::settle
