/*
 * Picks the payout rule for a wager's kind and feeds it the stake, odds or prices read from the
 * record. The arithmetic itself belongs to the payout rules; a baseball parlay first has its teams
 * gathered in leg order.
 */
#include "common/records/risk_and_win.h"

#include <vector>

#include "common/records/payout_rules.h"

namespace tb {
namespace {

// A baseball parlay's teams that still count: settlement marks a team without action "9".
std::vector<RollingTeam> teams_in_play(const CustRecord& wager) {
  std::vector<RollingTeam> teams;
  for (int j = 1; j <= int(wager.get(cust::team_count)); ++j) {
    char choice = wager.get(cust::bb_leg_side_choice(j))[0];
    // Must come before side_of, which takes a character other than "1" or "2" for a side and would
    // roll the dead leg in.
    if (choice == kNoActionLeg) continue;
    if (side_of(choice) == Side::kSide) teams.push_back({false, wager.get(cust::bb_leg_price(j))});
    else teams.push_back({true, wager.get(cust::bb_leg_total_price(j))});
  }
  return teams;
}

}  // namespace

Amount risked(WagerKind kind, const CustRecord& wager) {
  Amount stake = wager.get(cust::stake);
  // Here the stake is the amount to win: 100 at lay 110 (in tenths) to take 10 risks 110.
  if (kind == WagerKind::kStraight || kind == WagerKind::kTotal)
    return lay_take_risk(stake, wager.get(cust::lay_odds), wager.get(cust::take_odds));
  return stake;
}

Amount won(WagerKind kind, const CustRecord& wager) {
  Amount stake = wager.get(cust::stake);
  switch (kind) {
    case WagerKind::kStraight:
    case WagerKind::kTotal:
      return stake;
    case WagerKind::kParlay:
    case WagerKind::kTeaser:
      return multi_team_win(stake, wager.get(cust::lay_odds), wager.get(cust::take_odds));
    case WagerKind::kBaseballSide: {
      Amount price = wager.get(cust::ml_price);
      // A money line of 0 marks a run line bet: 110 staked wins 100.
      return price == 0 ? run_line_win(stake) : money_line_win(stake, price);
    }
    case WagerKind::kBaseballTotal:
      return money_line_win(stake, wager.get(cust::bb_total_price));
    case WagerKind::kBaseballParlay:
      // With no team left in play the rolled value stays at the stake, and the win is 0.
      return rolling_win(stake, teams_in_play(wager));
    case WagerKind::kNotGraded:
      break;
  }
  return 0;
}

}  // namespace tb
