/*
 * Grades parlays and teasers built in memory against one fixed set of scores, then checks the
 * verdict and what was written into the returned wager. Each case goes through grade_wager with an
 * odds table made for the sport of the wager's first team. The first test follows the odds as ties
 * take teams out, and the second follows the lines as teaser points are added. Both tests lean on
 * the exact winning margins in scored_games, so changing one score there can turn ties into wins
 * or losses in either test.
 */
#include <gtest/gtest.h>

#include "settle/wager_grading.h"
#include "support/office_fixtures.h"

namespace tb::settle {
namespace {

using namespace tb::testing;

// Games of the run date. Football: every odd team beats its opponent 27-20, except 015/016
// (21-20) and 017/018 (20-29); game 019/020 has no score yet. NBA: 001, 003 and 005 win
// 100-95. NCAA hoops: 001 wins 80-75, 003 80-70, 005 80-78. NCAA football: 001 wins 27-20.
GameBook scored_games() {
  // Team numbers repeat between sports: 001 has a score under '3', '1', '2' and '4', so a leg
  // finds its game by sport and number together.
  GameBook games;
  // Running up to 011 gives six football winners by 7, enough for the 6-team parlay that must keep
  // its odds.
  for (int odd = 1; odd <= 11; odd += 2) games.add_score(score_record('3', odd, 27, 20));
  // A margin of 1 is what a -7.0 line ties once 6 teaser points make it -1.0.
  games.add_score(score_record('3', 15, 21, 20));
  // A loss by 9 fails at +3.5 and covers at +9.5, so this game shows whether the teaser points
  // were really added.
  games.add_score(score_record('3', 17, 20, 29));
  for (int odd = 1; odd <= 5; odd += 2) games.add_score(score_record('1', odd, 100, 95));
  // The hoops margins are 5, 10 and 2. After 4 points, -9.0, -13.0 and -5.0 become -5.0, -9.0 and
  // -1.0: one tie and two wins.
  games.add_score(score_record('2', 1, 80, 75));
  games.add_score(score_record('2', 3, 80, 70));
  games.add_score(score_record('2', 5, 80, 78));
  games.add_score(score_record('4', 1, 27, 20));
  return games;
}

// Sides of football teams: -7.0 ties a 27-20 win, -3.0 wins it, -10.0 loses it.
Leg tie(int team) { return {'3', team, '0', -70}; }
Leg win(int team) { return {'3', team, '0', -30}; }
Leg loss(int team) { return {'3', team, '0', -100}; }
// Team 019 has no record in the book, so its line never decides anything; with a score, the cases
// that expect an open wager would be graded.
Leg unscored() { return {'3', 19, '0', -30}; }

// One wager with the settings it is graded under. In flags, a Y in the third place makes a parlay
// tie lose and one in the fourth does the same for a teaser tie; the first two places stay N
// throughout this table.
struct ParlayCase {
  CustRecord wager;
  std::string_view flags;
  Verdict expected;
  // The lay side is in tenths and the take side in whole units, so {100, 26} reads 10.0/26. Lost
  // and ungraded wagers are expected to keep the odds they came with, while a push can still carry
  // lowered ones.
  Odds odds_after;  // lay_odds, take_odds as written back
  const char* comment;
};

TEST(ParlayGrading, TiesLowerTheOddsAndLossesEndIt) {
  // After the legs come the stake, lay and take; a teaser has its points option before them. In
  // the first row three teams at 10.0/60 lose one to a tie, leaving two, so 10.0/26 is written
  // back. In the teaser push, 6 points turn -13.0 into -7.0, which ties a win by 7, and -16.0 into
  // -10.0, which misses by 3.
  const ParlayCase cases[] = {
      {parlay({}, tie(1), {win(3), win(5)}, 100, 100, 60), "NNNN", Verdict::kWon, {100, 26},
       "3 teams, one tie: paid at the 2-team parlay odds"},
      {parlay({}, win(1), {tie(3)}, 100, 100, 26), "NNNN", Verdict::kWon, {110, 10},
       "2 teams, tie and win: the straight odds"},
      {parlay({}, tie(1), {tie(3)}, 100, 100, 26), "NNNN", Verdict::kPush, {110, 10}, "2 teams, both tie: push"},
      {parlay({}, tie(1), {win(3), win(5)}, 100, 100, 60), "NNYN", Verdict::kLost, {100, 60},
       "a tie with the parlay flag loses it"},
      {parlay({}, win(1), {unscored(), loss(5), win(7)}, 100, 10, 10), "NNNN", Verdict::kLost, {10, 10},
       "4 teams, one unscored, one lost: lost now"},
      {parlay({}, win(1), {unscored(), win(5), win(7)}, 100, 10, 10), "NNNN", Verdict::kNotGraded, {10, 10},
       "4 teams, one unscored, the rest won: stays open"},
      {parlay({}, tie(1), {win(3), win(5), win(7), win(9), win(11)}, 100, 10, 40), "NNNN", Verdict::kWon, {10, 40},
       "6 teams are never reduced"},
      {parlay({}, win(1), {win(3), tie(5), win(7), win(9)}, 100, 10, 20), "NNNN", Verdict::kWon, {10, 10},
       "5 teams with a tie: the 4-team odds"},
      {parlay({}, {'3', 1, '1', 470}, {win(3)}, 100, 100, 26), "NNNN", Verdict::kWon, {110, 10},
       "over 47.0 with 47 scored ties, and does not lose in the second pass"},
      {parlay({}, win(1), {{'3', 3, '2', 470}}, 100, 100, 26), "NNNN", Verdict::kWon, {110, 10},
       "an under leg that ties is a tie too"},
      {parlay({}, win(1), {{'3', 3, '2', 465}}, 100, 100, 26), "NNNN", Verdict::kLost, {100, 26},
       "under 46.5 with 47 scored loses"},
      {teaser({}, {'3', 1, '0', -130}, {{'3', 3, '0', -160}}, '0', 100, 110, 10), "NNNN", Verdict::kPush,
       {110, 10}, "2-team teaser, -13.0 teased to a tie and -16.0 to a loss: push"},
      {teaser({}, win(1), {unscored()}, '0', 100, 110, 10), "NNNN", Verdict::kNotGraded, {110, 10},
       "2-team teaser with a game unscored: not graded"},
      {teaser({}, {'3', 1, '0', -130}, {{'3', 3, '0', -60}, {'3', 5, '0', -60}}, '0', 100, 100, 18), "NNNN",
       Verdict::kWon, {110, 10}, "3-team teaser, one tie and two wins: the 2-team table A odds"},
      {teaser({}, {'3', 1, '0', -130}, {{'3', 3, '0', -130}, {'3', 5, '0', -130}}, '0', 100, 100, 18), "NNNN",
       Verdict::kWon, {110, 10}, "3-team teaser, every team ties: the count stops at 2"},
      {teaser({}, {'3', 1, '0', -130}, {{'3', 3, '0', -60}, {'3', 5, '0', -60}}, '2', 100, 100, 18), "NNNN",
       Verdict::kWon, {100, 18}, "7 points bought: -13.0 becomes -6.0 and wins, no tie"},
      {teaser({}, {'3', 1, '0', -130}, {{'3', 3, '0', -60}, {'3', 5, '0', -60}}, '0', 100, 100, 18), "NNNY",
       Verdict::kLost, {100, 18}, "a teaser tie with the teaser flag loses"},
      {teaser({}, {'3', 1, '0', -130}, {{'3', 3, '0', -60}, {'3', 5, '0', -60}}, '0', 100, 100, 18), "NNYN",
       Verdict::kWon, {110, 10}, "the parlay flag plays no part in a teaser"},
      {parlay({}, {'1', 1, '0', -50}, {{'1', 3, '0', -30}, {'1', 5, '0', -30}}, 100, 100, 62), "NNNN", Verdict::kWon,
       {100, 28}, "an NBA parlay with a tie takes the NBA's 2-team odds, 10.0/28"},
      {parlay({}, {'1', 1, '0', -50}, {{'1', 3, '0', -30}, {'1', 5, '0', -30}}, 100, 100, 62), "NNYN", Verdict::kLost,
       {100, 62}, "the NBA's own parlay flag: its tie loses"},
      {parlay({}, {'4', 1, '0', -70}, {{'3', 3, '0', -30}}, 100, 100, 25), "NNNN", Verdict::kWon, {105, 10},
       "down to one team: the straight odds of the first team's sport, NCAA football's 10.5/10"},
      {teaser({}, {'2', 1, '0', -90}, {{'2', 3, '0', -130}, {'2', 5, '0', -50}}, '0', 100, 100, 19), "NNNN",
       Verdict::kWon, {110, 11},
       "NCAA hoops 4 points: -9.0 to -5.0 ties, the other two win; its own 2-team table A odds 11.0/11"},
  };
  for (const auto& c : cases) {
    // The flags go in with the first team's sport code, the same sport whose straight odds apply
    // when a parlay is down to one team. A mixed parlay therefore depends on which leg is first.
    GradedWager graded = grade_wager(c.wager, scored_games(), odds_table(c.wager.get(cust::sport_code)[0], c.flags));
    EXPECT_EQ(graded.verdict, c.expected) << c.comment;
    // The odds are read from the returned wager because the case itself is const and keeps its
    // original odds.
    EXPECT_EQ(graded.wager.get(cust::lay_odds), c.odds_after.lay10) << c.comment;
    EXPECT_EQ(graded.wager.get(cust::take_odds), c.odds_after.take) << c.comment;
  }
}

// Teaser points must end up in the stored lines as well as in the verdict. Lines are in tenths:
// football option 0 adds 60, so -70 becomes -10 and +35 becomes +95.
TEST(ParlayGrading, TeaserPointsMoveEveryScoredLine) {
  struct Case {
    CustRecord wager;
    Verdict expected;
    Amount first_line;
    // Lines of the second team onward, after grading. A line not reached before the wager was
    // decided keeps its old value, as the -100 in the 4.5-point push shows.
    std::vector<Amount> leg_lines;
    const char* comment;
  };
  const Case cases[] = {
      {teaser({}, {'3', 15, '0', -70}, {{'3', 17, '0', +35}, {'3', 1, '0', -90}}, '0', 100, 100, 18),
       Verdict::kWon, -10, {+95, -30},
       "football 6 points: -7.0 winning by 1 ties at -1.0; +3.5 losing by 9 wins at +9.5"},
      {teaser({}, {'1', 1, '0', -95}, {{'1', 3, '0', -100}}, '1', 100, 120, 10), Verdict::kPush, -50, {-100},
       "basketball option 1 moves 4.5: -9.5 to -5.0 ties; the push ends it before the next line moves"},
      {teaser({}, {'1', 1, '0', -95}, {{'1', 3, '0', -100}}, '2', 100, 130, 10), Verdict::kPush, -45, {-50},
       "basketball option 2 moves 5.0: -9.5 to -4.5 wins, -10.0 to -5.0 ties: push"},
      {teaser({}, {'2', 1, '0', -90}, {{'2', 3, '0', -130}, {'2', 5, '0', -50}}, '0', 100, 100, 19), Verdict::kWon,
       -50, {-90, -10}, "NCAA hoops is basketball: option 0 moves 4.0 (-9.0 to -5.0 ties by 5, the others win)"},
  };
  for (const auto& c : cases) {
    GradedWager graded = grade_wager(c.wager, scored_games(), odds_table(c.wager.get(cust::sport_code)[0]));
    EXPECT_EQ(graded.verdict, c.expected) << c.comment;
    EXPECT_EQ(graded.wager.get(cust::wager_line), c.first_line) << c.comment;
    // Legs are numbered from 1 in the record, after the first team's own wager_line, while the
    // vector starts at 0.
    for (int j = 1; j <= int(c.leg_lines.size()); ++j)
      EXPECT_EQ(graded.wager.get(cust::leg_line(j)), c.leg_lines[j - 1]) << c.comment << " leg " << j;
  }
}

}  // namespace
}  // namespace tb::settle
