// Score verification: the list from a named game to the last one of the date, paged with
// "Check For Accuracy", and the refused first games that start the function again.
#include <gtest/gtest.h>

#include "ledger/ledger_run.h"

namespace tb::testing {
namespace {

// Follows the score list through the positions where it stops for the operator and the rows on
// screen at those stops. A run answers the dialog, names a first game and then either meets a
// refusal, which leads back to the dialog, or gets a list that pauses when full and waits once
// more at its end. Since the list is cleared and rewritten along the way, the tests read the
// screen as it stood at a numbered accept and not only as it was left. Accepts count from 1, while
// the rows they return are indexed from 0, so [23] is row 24.
const std::string kDialog = "at 10,23 width 1";
const std::string kFirstGame = "at 24,14 width 3";

// An answer in typed goes to the accept at the same index, and an empty string is Enter alone. For
// a refusal the message has to be read at the third accept, before the restart replaces it with
// the dialog.
struct VerifyCase {
  std::vector<std::string> typed;
  std::vector<std::string> accepts;
  int shown_at_accept;          // the accept at which `message` stands on row 24 (0: none)
  std::string message;
  const char* comment;
};

TEST(ScoreVerification, FirstGameAnswers) {
  const VerifyCase cases[] = {
      {{"Y", "999"}, {kDialog, kFirstGame}, 2, "1st Game # ?", "999 ends at once"},
      {{"Y", "104", "", "Y", "999"}, {kDialog, kFirstGame, "at 24,42 width 1", kDialog, kFirstGame}, 3,
       "Team # MUST be Odd ... Re-Enter", "an even game waits at (24,42) and starts again with the dialog"},
      {{"Y", "201", "", "Y", "999"}, {kDialog, kFirstGame, "at 24,30 width 1", kDialog, kFirstGame}, 3,
       "Invalid Team # ... Re-Enter", "a missing game waits at (24,30) and starts again"},
      {{"Y", "105", ""}, {kDialog, kFirstGame, "at 24,37 width 1"}, 3,
       row_of({{1, "Display Ended ... "}, {19, "Enter to Continue"}}), "from the last game: one game, then the end"},
  };
  for (const auto& c : cases) {
    TestOffice office;
    // Three games are teams 101 to 106, so 105 is the last game of the date. The team added under
    // the next date makes sure the list ends on the date and not because the file has run out.
    put_games(office, '1', 101, 3);
    office.put(team('1', 101, "NEXTDAY", 0, "261222"));
    auto run = run_ledger(office, "07", "1", "D", c.typed);
    EXPECT_FALSE(run.script_ended) << c.comment;
    EXPECT_EQ(accepts_of(run.transcript), c.accepts) << c.comment;
    EXPECT_EQ(rows_at_accept_of(run.transcript, c.shown_at_accept)[23], c.message) << c.comment;
  }
}

// Games take three rows from row 9 on: two teams and a blank. A further game would therefore start
// on row 12, which is at_end[11], the row that must stay empty.
TEST(ScoreVerification, FromTheLastGameShowsItAndStopsAtTheNextDate) {
  TestOffice office;
  office.put(team('1', 101, "HAWKS", 98));
  office.put(team('1', 102, "BULLS", 105));
  office.put(team('1', 101, "NEXTDAY", 7, "261222"));
  auto run = run_ledger(office, "07", "1", "D", {"Y", "101", ""});
  auto at_end = rows_at_accept_of(run.transcript, 3);
  EXPECT_EQ(at_end[1], row_of({{1, "TALLYBOOK"}, {24, "VERIFY ENTERED SCORES"}, {52, "Schedule Date"}, {67, "26/12/21"}}));
  EXPECT_EQ(at_end[8], row_of({{10, "101"}, {17, "HAWKS"}, {36, "98"}}));
  EXPECT_EQ(at_end[9], row_of({{10, "102"}, {17, "BULLS"}, {35, "105"}}));
  EXPECT_EQ(at_end[11], "") << "the next date's team is not listed";
}

// Five games fill the list, the fifth starting on row 9 + 4 * 3 = 21, so the sixth has to wait for
// the pause. Rows 11 to 22 are checked afterwards because the new page writes only rows 9 and 10,
// and anything below would be left over from the first page.
TEST(ScoreVerification, PausesForAccuracyAfterRows21And22) {
  TestOffice office;
  put_games(office, '1', 101, 6);
  auto run = run_ledger(office, "07", "1", "D", {"Y", "101", "", ""});
  const std::vector<std::string> expected{kDialog, kFirstGame, "at 24,42 width 1", "at 24,37 width 1"};
  EXPECT_EQ(accepts_of(run.transcript), expected);
  auto at_pause = rows_at_accept_of(run.transcript, 3);
  EXPECT_EQ(at_pause[20].substr(9, 3), "109");
  EXPECT_EQ(at_pause[21].substr(9, 3), "110");
  EXPECT_EQ(at_pause[23], row_of({{1, "Check For Accuracy .."}, {22, ". Enter to Continue"}}));
  auto at_end = rows_at_accept_of(run.transcript, 4);
  EXPECT_EQ(at_end[8].substr(9, 3), "111") << "the sixth game on the cleared list";
  EXPECT_EQ(at_end[9].substr(9, 3), "112");
  for (int r = 11; r <= 22; ++r) EXPECT_EQ(at_end[r - 1], "") << "row " << r;
}

// Pitcher 55 is named by the team but has no record of his own: the number is still shown and only
// the name stays blank. Scores are right-aligned to column 46, so 12 starts one column before 7.
TEST(ScoreVerification, BaseballShowsScoreAndStartingPitcher) {
  TestOffice office;
  LineRecord visitor = baseball_team(601, "CUBS", 17, 7);
  office.put(visitor);
  office.put(baseball_team(602, "METS", 55, 12));
  office.put(pitcher(17, "GLAVINE"));
  auto run = run_ledger(office, "07", "6", "D", {"Y", "601", ""});
  auto at_end = rows_at_accept_of(run.transcript, 3);
  EXPECT_EQ(at_end[6].substr(0, 4), "GM #");
  EXPECT_EQ(at_end[8], row_of({{2, "601"}, {7, "CUBS"}, {46, "7"}, {51, "17"}, {55, "GLAVINE"}}));
  EXPECT_EQ(at_end[9], row_of({{2, "602"}, {7, "METS"}, {45, "12"}, {51, "55"}}))
      << "a pitcher without a record shows a blank name";
}

}  // namespace
}  // namespace tb::testing
