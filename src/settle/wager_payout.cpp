#include "settle/wager_payout.h"

#include "settle/baseball_parlay_grading.h"
#include "settle/payout_rules.h"

namespace tb::settle {
namespace {

std::vector<RollingTeam> teams_in_play(const CustRecord& wager) {
  std::vector<RollingTeam> teams;
  for (int j = 1; j <= int(wager.get(cust::team_count)); ++j) {
    char choice = wager.get(cust::bb_leg_side_choice(j))[0];
    if (choice == kNoActionLeg) continue;
    if (side_of(choice) == Side::kSide) teams.push_back({false, wager.get(cust::bb_leg_price(j))});
    else teams.push_back({true, wager.get(cust::bb_leg_total_price(j))});
  }
  return teams;
}

// What a wager puts at risk: the amount laid for straight bets and totals, the stake
// for every other kind. A lost wager loses it.
Amount wagered_of(WagerKind kind, const CustRecord& wager) {
  Amount stake = wager.get(cust::stake);
  if (kind == WagerKind::kStraight || kind == WagerKind::kTotal)
    return lay_take_risk(stake, wager.get(cust::lay_odds), wager.get(cust::take_odds));
  return stake;
}

Amount won_amount(WagerKind kind, const CustRecord& wager) {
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
      return price == 0 ? run_line_win(stake) : money_line_win(stake, price);
    }
    case WagerKind::kBaseballTotal:
      return money_line_win(stake, wager.get(cust::bb_total_price));
    case WagerKind::kBaseballParlay:
      return rolling_win(stake, teams_in_play(wager));
    case WagerKind::kNotGraded:
      break;
  }
  return 0;
}

}  // namespace

Payout payout_of(const GradedWager& graded) {
  Payout payout;
  switch (graded.verdict) {
    case Verdict::kWon: {
      Amount won = won_amount(graded.kind, graded.wager);
      bool every_team_void = graded.kind == WagerKind::kBaseballParlay && won == 0;
      if (!every_team_void) payout = {won, wagered_of(graded.kind, graded.wager), true};
      break;
    }
    case Verdict::kLost: {
      Amount wagered = wagered_of(graded.kind, graded.wager);
      payout = {-wagered, wagered, true};
      break;
    }
    case Verdict::kPush:
    case Verdict::kNoAction:
    case Verdict::kNotGraded:
      break;
  }
  return payout;
}

}  // namespace tb::settle
