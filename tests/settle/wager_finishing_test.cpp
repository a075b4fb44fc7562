/*
 * Runs finish_graded_wager over a table of wagers that already carry a verdict and checks
 * everything it leaves behind: the result and status on the wager, the running amount, and the
 * totals per sport. Each case lists the totals it should change, and the loop builds an expected
 * SportTotals from that list. Both sets are then compared for seven sports and every run total, so
 * an amount added to the wrong sport or total fails as surely as a missing one. The debit or
 * credit choice is passed beside the wager because it affects the signs in the totals, not the
 * wager's result.
 */
#include <gtest/gtest.h>

#include "settle/wager_finishing.h"
#include "support/office_fixtures.h"

namespace tb::settle {
namespace {

using namespace tb::testing;

// One addition the totals should receive. The sport is its digit as a character, '1' to '7', and
// the amount carries the sign expected in the total.
struct Share {
  char sport;
  line::RunTotal total;
  Amount amount;
};

// The wager, kind and verdict make up the GradedWager; the choice goes to the call on its own.
struct FinishCase {
  CustRecord wager;
  WagerKind kind;
  Verdict verdict;
  DebitCredit choice;
  // result is stored on the wager, while this_run is what the running amount becomes from 0. They
  // part for layoff accounts: account 101 winning 100 stores 100 but moves the run by -100.
  Amount result, this_run;
  std::vector<Share> shares;  // every total not listed stays 0
  const char* comment;
};

// Debit keeps the sign of the result in the result total and credit turns it round: a straight bet
// won for 100 adds -100 on credit, and one lost for 110 adds -110 on debit. The wagered total is
// positive under either choice.
TEST(FinishingAGradedWager, ResultThisRunAndSharesPerSport) {
  using enum line::RunTotal;
  const auto D = DebitCredit::kDebit, C = DebitCredit::kCredit;
  // Stake 30 paying 60 for every 10.0 wins 30 * 60 / 10 = 180. Split among three teams, each sport
  // takes 10 wagered and 60 of the result.
  CustRecord three_team = parlay({}, {'3', 1, '0', -30}, {{'4', 3, '0', -30}, {'1', 5, '0', -30}}, 30, 100, 60);
  // Two of the six teams are of sport 3, so that sport collects two shares of 60 / 6 = 10, and the
  // other four sports one each.
  CustRecord six_team = parlay({}, {'3', 1, '0', 0},
                               {{'3', 3, '0', 0}, {'4', 5, '0', 0}, {'1', 7, '0', 0}, {'2', 9, '0', 0}, {'7', 11, '0', 0}},
                               60, 10, 40);
  // Shares drop their fraction: 51 over two teams gives 25. A team whose sport takes no share
  // still counts in the division, so the football team keeps 25 and does not get the whole 51,
  // while the result on the wager stays -51. The baseball side at -150 wins 100 * 100 / 150, cut
  // to 66. Accounts 100 and 111 stand just outside the layoff range and 101 and 110 are its ends.
  const FinishCase cases[] = {
      {straight_bet({}, '3', 1, 0, 100), WagerKind::kStraight, Verdict::kWon, C, 100, 100,
       {{'3', kStraightWagered, 110}, {'3', kStraightResult, -100}}, "straight won: wagered the risk"},
      {straight_bet({}, '3', 1, 0, 100), WagerKind::kStraight, Verdict::kLost, D, -110, -110,
       {{'3', kStraightWagered, 110}, {'3', kStraightResult, -110}}, "straight lost"},
      {total_bet({}, '3', 1, '1', 450, 100), WagerKind::kTotal, Verdict::kWon, D, 100, 100,
       {{'3', kTotalWagered, 110}, {'3', kTotalResult, 100}}, "total won: into the total totals, not the straight"},
      {total_bet({}, '3', 1, '1', 450, 100, 110, 0), WagerKind::kTotal, Verdict::kLost, D, 0, 0,
       {}, "total with TK 0 lost: +000000 (a loss of nothing adds no totals)"},
      {straight_bet({}, '3', 1, 0, 100), WagerKind::kStraight, Verdict::kPush, D, 0, 0, {}, "push: no totals"},
      {straight_bet({.acct_no = 101}, '3', 1, 0, 100), WagerKind::kStraight, Verdict::kWon, D, 100, -100, {},
       "layoff won straight: This Run goes down, no totals"},
      {straight_bet({.acct_no = 110}, '3', 1, 0, 100), WagerKind::kStraight, Verdict::kWon, D, 100, -100, {},
       "0110 is the last layoff account"},
      {straight_bet({.acct_no = 100}, '3', 1, 0, 100), WagerKind::kStraight, Verdict::kWon, D, 100, 100,
       {{'3', kStraightWagered, 110}, {'3', kStraightResult, 100}}, "0100 is an ordinary account"},
      {straight_bet({.acct_no = 111}, '3', 1, 0, 100), WagerKind::kStraight, Verdict::kWon, D, 100, 100,
       {{'3', kStraightWagered, 110}, {'3', kStraightResult, 100}}, "0111 is an ordinary account"},
      {three_team, WagerKind::kParlay, Verdict::kWon, C, 180, 180,
       {{'3', kParlayWagered, 10}, {'3', kParlayResult, -60}, {'4', kParlayWagered, 10}, {'4', kParlayResult, -60},
        {'1', kParlayWagered, 10}, {'1', kParlayResult, -60}},
       "3-team parlay 30 at 10.0/60 won, credit"},
      {three_team, WagerKind::kParlay, Verdict::kLost, D, -30, -30,
       {{'3', kParlayWagered, 10}, {'3', kParlayResult, -10}, {'4', kParlayWagered, 10}, {'4', kParlayResult, -10},
        {'1', kParlayWagered, 10}, {'1', kParlayResult, -10}},
       "parlay lost, debit: -(stake / n) each"},
      {three_team, WagerKind::kParlay, Verdict::kLost, C, -30, -30,
       {{'3', kParlayWagered, 10}, {'3', kParlayResult, 10}, {'4', kParlayWagered, 10}, {'4', kParlayResult, 10},
        {'1', kParlayWagered, 10}, {'1', kParlayResult, 10}},
       "parlay lost, credit: +(stake / n) each"},
      {six_team, WagerKind::kParlay, Verdict::kLost, D, -60, -60,
       {{'3', kParlayWagered, 20}, {'3', kParlayResult, -20}, {'4', kParlayWagered, 10}, {'4', kParlayResult, -10},
        {'1', kParlayWagered, 10}, {'1', kParlayResult, -10}, {'2', kParlayWagered, 10}, {'2', kParlayResult, -10},
        {'7', kParlayWagered, 10}, {'7', kParlayResult, -10}},
       "a 6-team parlay shares among all six teams"},
      {parlay({}, {'3', 1, '0', 0}, {{'6', 3, '0', 0}}, 51, 100, 26), WagerKind::kParlay, Verdict::kLost, D, -51, -51,
       {{'3', kParlayWagered, 25}, {'3', kParlayResult, -25}}, "a parlay's baseball team takes no share"},
      {teaser({}, {'3', 1, '0', 0}, {{'7', 3, '0', 0}}, '0', 51, 110, 10), WagerKind::kTeaser, Verdict::kLost, D,
       -51, -51, {{'3', kTeaserWagered, 25}, {'3', kTeaserResult, -25}}, "teasers share among sports 1 to 5 only"},
      {baseball_parlay({}, {{1, '0', 1500}, {3, '0', -2000}}, 100), WagerKind::kBaseballParlay, Verdict::kLost, D,
       -100, -100, {{'6', kParlayWagered, 100}, {'6', kParlayResult, -100}}, "baseball parlay into sport 6"},
      {baseball_side({}, 1, "SAC", -150, 0, 100), WagerKind::kBaseballSide, Verdict::kWon, D, 66, 66,
       {{'6', kStraightWagered, 100}, {'6', kStraightResult, 66}}, "baseball side: wagered the stake"},
      {baseball_total({}, 1, "TAC", '1', 85, -110, 100), WagerKind::kBaseballTotal, Verdict::kLost, C, -100, -100,
       {{'6', kTotalWagered, 100}, {'6', kTotalResult, 100}}, "baseball total lost, credit: the total totals of 6"},
      {baseball_total({}, 1, "TAC", '1', 85, -110, 100), WagerKind::kBaseballTotal, Verdict::kNoAction, D, 0, 0,
       {}, "no action: nothing"},
  };
  for (const auto& c : cases) {
    GradedWager graded{c.kind, c.verdict, c.wager};
    // Fresh totals and a zero running amount for each case, so the figures are those of one wager
    // alone.
    SportTotals totals;
    Amount this_run = 0;
    // True is expected for a push and for no action too, though they add nothing.
    EXPECT_TRUE(finish_graded_wager(graded, c.choice, totals, this_run)) << c.comment;
    EXPECT_EQ(graded.wager.get(cust::result_amount), c.result) << c.comment;
    // Status 8 is set whatever the verdict.
    EXPECT_EQ(graded.wager.get(cust::wager_status), "8") << c.comment;
    EXPECT_EQ(this_run, c.this_run) << c.comment;
    SportTotals expected;
    // Starting from empty totals, so a case with no shares demands zero everywhere.
    for (const Share& share : c.shares) expected.add(Sport(share.sport), share.total, share.amount);
    for (char sport = '1'; sport <= '7'; ++sport)
      for (int k = 1; k <= int(line::kRunTotals); ++k) {
        // The run totals are numbered from 1 and the last one equals kRunTotals, hence the
        // inclusive bound.
        auto total = static_cast<line::RunTotal>(k);
        EXPECT_EQ(totals.get(Sport(sport), total), expected.get(Sport(sport), total)) << c.comment << " sport " << sport << " total " << k;
      }
  }
}

}  // namespace
}  // namespace tb::settle
