/*
 * Grades single straight and total bets directly, without files or a dialog, and compares the
 * verdict with a table of cases. A case sets up a game book with one score and an odds table with
 * its tie flags, then calls the grading once. The cases cover both sides of a line, exact ties
 * with and without a tie flag, and a game without a score.
 */
#include <gtest/gtest.h>

#include "settle/wager_grading.h"
#include "support/office_fixtures.h"

namespace tb::settle {
namespace {

using namespace tb::testing;

// The first flag decides ties of straight bets and the second those of totals. N leaves a tie as a
// push; Y turns it into a loss.
struct StraightCase {
  CustRecord wager;
  int first_score, second_score;  // of game 001/002; game 003/004 has no score
  std::string_view flags;
  Verdict expected;
  const char* comment;
};

TEST(StraightAndTotalGrading, MarginAndCombinedScoreAgainstTheLine) {
  // A straight bet adds the line to the margin of the team taken. For 002 at +3.5 and a score of
  // 24-20 that is 20 - 24 + 3.5 = -0.5, a loss.
  const StraightCase cases[] = {
      {straight_bet({}, '3', 1, +35, 100), 20, 23, "NNNN", Verdict::kWon, "+3.5 losing by 3: margin +0.5"},
      {straight_bet({}, '3', 1, +35, 100), 20, 24, "NNNN", Verdict::kLost, "+3.5 losing by 4: margin -0.5"},
      {straight_bet({}, '3', 1, -70, 100), 27, 20, "NNNN", Verdict::kPush, "-7.0 winning by 7: a push"},
      {straight_bet({}, '3', 1, -70, 100), 27, 20, "YNNN", Verdict::kLost, "the same with collect on ties"},
      {straight_bet({}, '3', 1, -70, 100), 27, 20, "NYYY", Verdict::kPush, "only the straight flag counts"},
      {straight_bet({}, '3', 2, +35, 100), 24, 20, "NNNN", Verdict::kLost, "even team: scores swapped, -0.5"},
      {straight_bet({}, '3', 2, +35, 100), 20, 23, "NNNN", Verdict::kWon, "even team winning by 3"},
      {straight_bet({}, '7', 1, -15, 100), 3, 2, "NNNN", Verdict::kLost, "hockey by the same rule"},
      {straight_bet({}, '3', 3, +35, 100), 20, 23, "NNNN", Verdict::kNotGraded, "no score: stays open"},
      {total_bet({}, '3', 1, '1', 455, 100), 23, 23, "NNNN", Verdict::kWon, "45.5 over, 46 scored"},
      {total_bet({}, '3', 1, '2', 455, 100), 23, 23, "NNNN", Verdict::kLost, "45.5 under, 46 scored"},
      {total_bet({}, '3', 2, '2', 455, 100), 22, 23, "NNNN", Verdict::kWon, "under from the even team"},
      {total_bet({}, '3', 1, '1', 450, 100), 25, 20, "NNNN", Verdict::kPush, "45.0 and 45 scored: a push"},
      {total_bet({}, '3', 1, '2', 450, 100), 25, 20, "NYNN", Verdict::kLost, "the same with the total flag"},
      {total_bet({}, '3', 1, '1', 450, 100), 25, 20, "YNNN", Verdict::kPush, "the straight flag plays no part"},
  };
  for (const auto& c : cases) {
    // A new book per case, so a score cannot carry over. It holds game 001/002 alone, which is why
    // the wager on 003 stays ungraded.
    GameBook games;
    games.add_score(score_record(c.wager.get(cust::sport_code)[0], 1, c.first_score, c.second_score));
    EXPECT_EQ(grade_wager(c.wager, games, odds_table(c.wager.get(cust::sport_code)[0], c.flags)).verdict, c.expected) << c.comment;
  }
}

}  // namespace
}  // namespace tb::settle
