/*
 * Grades baseball parlays over one fixed set of games and follows each finished one through to its
 * payout. Grading returns the verdict with a wager whose void legs may be marked, and the payout
 * is worked out from that graded wager, rolling the stake through the legs that still count. Each
 * row therefore checks the verdict, the leg marks and the money of the same parlay.
 */
#include <gtest/gtest.h>

#include "settle/wager_grading.h"
#include "settle/wager_payout.h"
#include "support/office_fixtures.h"

namespace tb::settle {
namespace {

using namespace tb::testing;

// Baseball games of the run date (visitor - home): 001/002 5-3, 003/004 4-4, 005/006
// 99-99 (cancelled), 007/008 2-6, 011/012 4-3; 009/010 has no score. The starting
// pitchers: 11 and 22 in game 001/002, 33 and 44 in every other game.
GameBook baseball_games() {
  GameBook games;
  const int scores[][3] = {{1, 5, 3}, {3, 4, 4}, {5, 99, 99}, {7, 2, 6}, {11, 4, 3}};
  for (const auto& [odd, visitor, home] : scores) games.add_score(score_record('6', odd, visitor, home));
  // Runs to 12 so that the unscored game 009/010 has its pitchers on file too: what it lacks is
  // the score alone.
  for (int team = 1; team <= 12; ++team) {
    int pitcher = team <= 2 ? (team == 1 ? 11 : 22) : (team % 2 ? 33 : 44);
    games.add_team_line(team_line('6', kRunDate, team, 0, pitcher));
  }
  return games;
}

struct BaseballParlayCase {
  // In a side leg +1500 is a money line of +150 and -15 a run line of -1.5; a total leg holds the
  // total in tenths, then its price.
  std::vector<BaseballLeg> legs;
  std::string_view flags;
  Verdict expected;
  std::string_view marks;  // leg_side_choice of each leg after grading ("9" no action)
  // Not compared for a parlay left open.
  Amount result;           // result_amount of the finished wager, stake 100
  const char* comment;
};

TEST(BaseballParlayGrading, LegsMarkedNoActionAndTheRollingPayout) {
  // Each step is rounded to cents and the end to a whole amount. A run line pays 10 for 11: 100.00
  // becomes 190.91, 95.46 more at -200 makes 286.37, and less the stake that is 186. Void legs
  // become 9 only when the parlay wins: the row listing pitcher 12 keeps "00" because team 7 lost.
  const BaseballParlayCase cases[] = {
      {{{1, '0', +1500}, {8, '0', -2000}}, "NNNN", Verdict::kWon, "00", 275,
       "two sides at +150 and -200: 100.00, 250.00, 375.00"},
      {{{1, '0', +1500}, {9, '0', +1500}, {7, '0', +1500}}, "NNNN", Verdict::kNotGraded, "000", 0,
       "one game unscored: open, though another team lost"},
      {{{11, '0', -15}, {1, '0', +1500}}, "NNNN", Verdict::kLost, "00", -100,
       "run line -1.5 winning by 1 loses the parlay"},
      {{{1, '0', -15}, {8, '0', -2000}}, "NNNN", Verdict::kWon, "00", 186,
       "run line -1.5 winning by 2: 190.91, then 95.455 rounded up to 95.46"},
      {{{3, '0', +1200}, {1, '0', +1500}}, "NNNN", Verdict::kWon, "90", 150, "a tie is no action"},
      {{{3, '0', +1200}, {1, '0', +1500}}, "NNYN", Verdict::kLost, "00", -100, "a tie with the parlay flag"},
      {{{5, '0', +1200}, {1, '0', +1500}}, "NNNN", Verdict::kWon, "90", 150, "99-99 is no action"},
      {{{5, '0', +1200}, {3, '0', +1500}}, "NNNN", Verdict::kWon, "99", 0, "every team void: a push"},
      {{{1, '0', +1500, 0, {11, 23}}, {8, '0', -2000}}, "NNNN", Verdict::kWon, "90", 50,
       "home pitcher 23 listed, 22 started: no action"},
      {{{1, '0', +1500, 0, {0, 22}}, {8, '0', -2000}}, "NNNN", Verdict::kWon, "00", 275,
       "only the home pitcher given, and he started"},
      {{{1, '0', +1500, 0, {12, 0}}, {7, '0', +1500}}, "NNNN", Verdict::kLost, "00", -100,
       "a lost parlay keeps its legs as they were"},
      {{{1, '1', 75, -120}, {3, '2', 85, +110}}, "NNNN", Verdict::kWon, "12", 285,
       "totals: over 7.5 at -120 gives 183.33, under 8.5 at +110 gives 384.99"},
      {{{1, '2', 80, -120}, {8, '0', -2000}}, "NNNN", Verdict::kWon, "90", 50, "a total that ties is no action"},
  };
  for (const auto& c : cases) {
    OddsTable table = odds_table('6', c.flags);
    GradedWager graded = grade_wager(baseball_parlay({}, c.legs, 100), baseball_games(), table);
    EXPECT_EQ(graded.verdict, c.expected) << c.comment;
    // Legs count from 1, the characters of marks from 0.
    for (int j = 1; j <= int(c.marks.size()); ++j)
      EXPECT_EQ(graded.wager.get(cust::bb_leg_side_choice(j))[0], c.marks[j - 1]) << c.comment << " leg " << j;
    if (graded.verdict != Verdict::kNotGraded) {
      EXPECT_EQ(payout_of(graded).result, c.result) << c.comment;
    }
  }
}

}  // namespace
}  // namespace tb::settle
