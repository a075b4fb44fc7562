/*
 * Turns a graded wager into its payout and books it. finish_graded_wager writes the result and
 * status, moves the run's figure and, for a counted wager of an ordinary account, calls
 * add_shares, which picks the totals by kind and splits parlays and teasers among their teams.
 */
#include "settle/wager_finishing.h"

#include <vector>

namespace tb::settle {
namespace {

// Names the pair of totals to feed and the sports admitted, so that one routine serves parlays,
// teasers and baseball parlays.
struct ShareRule {
  line::RunTotal wagered, result;
  bool (*counts)(Sport sport);  // whether a team of this sport takes a share
};

// Parlays share among their football, basketball and hockey teams, teasers among their
// football and basketball teams, baseball parlays among teams of sports 1 to 6.
bool parlay_sport(Sport sport) { return sport.is_known() && !sport.is_baseball(); }
bool teaser_sport(Sport sport) { return sport.takes_teasers(); }
bool baseball_parlay_sport(Sport sport) { return sport.is_known() && !sport.is_hockey(); }

// Parlays and teasers share among their teams, each team into the totals of its own sport.
void add_team_shares(const CustRecord& wager, const std::vector<Sport>& team_sports, const ShareRule& rule,
                     Amount stake, Amount result_share, SportTotals& totals) {
  // The divisor is the wager's whole team count, not the number of teams admitted by the rule.
  // With a stake of 300 and three teams each share is 100; if one team's sport is not admitted,
  // its 100 enters no total and the others still get 100 each.
  Amount n = wager.get(cust::team_count);
  for (Sport sport : team_sports) {
    if (!rule.counts(sport)) continue;
    totals.add(sport, rule.wagered, stake / n);
    totals.add(sport, rule.result, result_share / n);
  }
}

std::vector<Sport> parlay_team_sports(const CustRecord& wager) {
  // The first team sits in the wager's main fields and only the further ones in leg fields; a
  // baseball parlay has all its teams in leg fields.
  std::vector<Sport> sports{Sport::of(wager.get(cust::sport_code))};
  for (int j = 1; j <= further_leg_count(wager); ++j) sports.push_back(Sport::of(wager.get(cust::leg_sport(j))));
  return sports;
}

std::vector<Sport> baseball_parlay_team_sports(const CustRecord& wager) {
  std::vector<Sport> sports;
  for (int j = 1; j <= baseball_leg_count(wager); ++j) sports.push_back(Sport::of(wager.get(cust::bb_leg_sport(j))));
  return sports;
}

}  // namespace

void add_shares(const GradedWager& graded, const Payout& payout, DebitCredit choice, SportTotals& totals) {
  const CustRecord& wager = graded.wager;
  // A result of 100 enters the totals as 100 under debit and as -100 under credit; wagered amounts
  // are not affected by the choice.
  Amount result_share = choice == DebitCredit::kCredit ? -payout.result : payout.result;
  const Sport sport = Sport::of(wager.get(cust::sport_code));
  Amount stake = wager.get(cust::stake);
  switch (graded.kind) {
    case WagerKind::kStraight:
    case WagerKind::kBaseballSide:
      totals.add(sport, line::kStraightWagered, payout.wagered);
      totals.add(sport, line::kStraightResult, result_share);
      break;
    case WagerKind::kTotal:
    case WagerKind::kBaseballTotal:
      totals.add(sport, line::kTotalWagered, payout.wagered);
      totals.add(sport, line::kTotalResult, result_share);
      break;
    case WagerKind::kParlay:
      // Every team of the parlay takes its share, a sixth team included.
      add_team_shares(wager, parlay_team_sports(wager), {line::kParlayWagered, line::kParlayResult, parlay_sport},
                      stake, result_share, totals);
      break;
    case WagerKind::kTeaser:
      add_team_shares(wager, parlay_team_sports(wager), {line::kTeaserWagered, line::kTeaserResult, teaser_sport},
                      stake, result_share, totals);
      break;
    case WagerKind::kBaseballParlay:
      add_team_shares(wager, baseball_parlay_team_sports(wager),
                      {line::kParlayWagered, line::kParlayResult, baseball_parlay_sport}, stake, result_share, totals);
      break;
    case WagerKind::kNotGraded:
      break;
  }
}

bool finish_graded_wager(GradedWager& graded, DebitCredit choice, SportTotals& totals, Amount& this_run) {
  Payout payout = payout_of(graded);
  // Tested before anything is changed, so a false return leaves the record, the totals and
  // this_run untouched.
  if (!fits_in_digits(payout.result, cust::kResultDigits)) return false;
  CustRecord& wager = graded.wager;
  wager.set(cust::result_amount, payout.result);
  bool layoff = is_layoff_account(int(wager.get(cust::acct_no)));
  // Only the run's figure is reversed for a layoff account: a result of 250 moves it by -250,
  // while the record keeps 250.
  this_run += layoff ? -payout.result : payout.result;
  if (payout.counted && !layoff) add_shares(graded, payout, choice, totals);
  wager.put_raw(cust::wager_status, std::string(1, cust::kGraded));
  return true;
}

}  // namespace tb::settle
