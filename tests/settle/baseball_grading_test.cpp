/*
 * Grades single baseball wagers against a game book and an odds table built afresh for each row,
 * and compares only the verdict. The first table gives the game a score and both starting
 * pitchers, then varies the wager's kind, line, listed pitchers and the tie flags. The second
 * leaves the score out, which shows that a failed pitcher condition voids a wager before a score
 * is needed. Grading takes nothing but the wager, the book and the table, so no office is opened.
 */
#include <gtest/gtest.h>

#include "settle/wager_grading.h"
#include "support/office_fixtures.h"

namespace tb::settle {
namespace {

using namespace tb::testing;

// Rows that start {11, 23} change only the home pitcher, and {12, 22} only the visitor's.
constexpr Pitchers kListed{11, 22};  // visitor 001 lists 11, home 002 lists 22

struct BaseballCase {
  CustRecord wager;
  int visitor_score, home_score;
  // Rows that leave this {} list no pitchers in the wager, so its zeros decide nothing.
  Pitchers started;
  // The first letter makes a tied side lose, the second a tied total; with N there the tie is no
  // action.
  std::string_view flags;
  Verdict expected;
  const char* comment;
};

TEST(BaseballGrading, PitcherConditionsThenScores) {
  // Lines are in tenths: 4-3 with -15 is 10 - 15 = -5, a loss, and 5-3 is 20 - 15 = +5, a win. The
  // 99-99 rows set every flag to Y because a cancelled game is also level, and would be lost if
  // the tie rule came first.
  const BaseballCase cases[] = {
      {baseball_side({}, 1, "SLV", +130, 0, 100, kListed), 5, 3, {11, 23}, "NNNN", Verdict::kWon,
       "S+LV: only the home pitcher changed, graded"},
      {baseball_side({}, 1, "SLP", +130, 0, 100, kListed), 5, 3, {11, 23}, "NNNN", Verdict::kNoAction,
       "S+LP in the same game: no action"},
      {baseball_side({}, 1, "SLH", +130, 0, 100, kListed), 5, 3, {11, 23}, "NNNN", Verdict::kNoAction,
       "S+LH: the home pitcher changed"},
      {baseball_side({}, 2, "SLH", +130, 0, 100, kListed), 5, 3, {12, 22}, "NNNN", Verdict::kLost,
       "S+LH on the home team: the visitor's change plays no part"},
      {baseball_side({}, 1, "SLP", +130, 0, 100, kListed), 5, 3, {11, 22}, "NNNN", Verdict::kWon,
       "S+LP with both listed pitchers"},
      {baseball_total({}, 1, "TLP", '1', 75, +110, 100, kListed), 5, 3, {11, 23}, "NNNN", Verdict::kNoAction,
       "T+LP with a pitcher changed"},
      {baseball_side({}, 1, "SAC", -150, 0, 100), 3, 5, {11, 23}, "NNNN", Verdict::kLost,
       "S+AC has no condition"},
      {baseball_side({}, 1, "SAC", 0, -15, 100), 4, 3, {}, "NNNN", Verdict::kLost, "run line -1.5 winning by 1"},
      {baseball_side({}, 1, "SAC", 0, -15, 100), 5, 3, {}, "NNNN", Verdict::kWon, "run line -1.5 winning by 2"},
      {baseball_side({}, 2, "SAC", 0, +15, 100), 4, 3, {}, "NNNN", Verdict::kWon, "run line +1.5 losing by 1"},
      {baseball_side({}, 1, "SAC", -150, 0, 100), 99, 99, {}, "YYYY", Verdict::kNoAction, "99-99: cancelled"},
      {baseball_total({}, 1, "TAC", '1', 85, -110, 100), 99, 99, {}, "YYYY", Verdict::kNoAction,
       "99-99 total: cancelled"},
      {baseball_side({}, 1, "SAC", -150, 0, 100), 3, 3, {}, "NNNN", Verdict::kNoAction, "money line tie"},
      {baseball_side({}, 1, "SAC", -150, 0, 100), 3, 3, {}, "YNNN", Verdict::kLost, "tie with the straight flag"},
      {baseball_side({}, 2, "SAC", +120, 0, 100), 5, 3, {}, "NNNN", Verdict::kLost, "home team: scores swapped"},
      {baseball_total({}, 1, "TAC", '1', 85, -110, 100), 5, 4, {}, "NNNN", Verdict::kWon, "8.5 over, 9 scored"},
      {baseball_total({}, 1, "TAC", '2', 85, -110, 100), 5, 4, {}, "NNNN", Verdict::kLost, "8.5 under, 9 scored"},
      {baseball_total({}, 1, "TAC", '1', 90, -110, 100), 5, 4, {}, "NNNN", Verdict::kNoAction, "9.0 and 9"},
      {baseball_total({}, 1, "TAC", '1', 90, -110, 100), 5, 4, {}, "NYNN", Verdict::kLost, "with the total flag"},
      {baseball_total({}, 1, "TLV", '1', 85, -110, 100), 5, 4, {}, "NNNN", Verdict::kNotGraded,
       "a total with LV is no kind: stays open"},
      {baseball_side({}, 1, "SXX", -150, 0, 100), 5, 4, {}, "NNNN", Verdict::kNotGraded, "an unknown kind"},
  };
  for (const auto& c : cases) {
    GameBook games;
    games.add_score(score_record('6', 1, c.visitor_score, c.home_score));
    // The starting pitchers reach the grading through the team line records, one for each team,
    // not through the score record.
    games.add_team_line(team_line('6', kRunDate, 1, c.visitor_score, c.started.odd));
    games.add_team_line(team_line('6', kRunDate, 2, c.home_score, c.started.even));
    OddsTable table = odds_table('6', c.flags);
    EXPECT_EQ(grade_wager(c.wager, games, table).verdict, c.expected) << c.comment;
  }
}

TEST(BaseballGrading, PitcherConditionComesBeforeTheScore) {
  struct Case {
    CustRecord wager;
    bool team_lines_on_file;
    Verdict expected;
    const char* comment;
  };
  // The home starter on file is 23, so SLP listing 22 is void at once, while SAC with the same
  // records waits for a score. In the SLV row the listed 11 finds no record to match, which voids
  // the wager like a changed pitcher.
  const Case cases[] = {
      {baseball_side({}, 1, "SLP", -150, 0, 100, kListed), true, Verdict::kNoAction,
       "pitcher changed, no score yet: voided now"},
      {baseball_side({}, 1, "SLV", -150, 0, 100, {11, 0}), false, Verdict::kNoAction,
       "team line record missing: no action"},
      {baseball_side({}, 1, "SAC", -150, 0, 100), true, Verdict::kNotGraded, "no condition, no score: open"},
  };
  for (const auto& c : cases) {
    GameBook games;  // no score for the game
    if (c.team_lines_on_file) {
      games.add_team_line(team_line('6', kRunDate, 1, 0, 11));
      games.add_team_line(team_line('6', kRunDate, 2, 0, 23));
    }
    OddsTable table = odds_table('6');
    EXPECT_EQ(grade_wager(c.wager, games, table).verdict, c.expected) << c.comment;
  }
}

}  // namespace
}  // namespace tb::settle
