// The line analysis on the scripted terminal: the game asked for until it is odd and on
// the schedule, one row per line slot in slot order with the running sums, the over/under
// page of the same teams, and baseball's own slots and counts.
#include <gtest/gtest.h>

#include "review_run.h"
#include "support/record_builders.h"

namespace tb::testing {
namespace {

// Each place where the program waits for a key is named by row, column and width. Comparing the
// list of these places shows which question was asked and how often.
const std::string kGameAt = "at 24,23 width 3";
const std::string kMenuAt = "at 24,71 width 1";
const std::string kMenu = row_of({{1, "1"}, {2, "=Display Ovr/Und Analysis"}, {28, "(Same Teams)"}, {41, "2"},
                                  {42, "=Analyse Another Game"}, {64, "9"}, {65, "=Exit"}});

// Game 7-8 of the NFL moved its line twice; game 9 has no team 10 behind it, so team 11
// follows in key order.
void football_day(TestOffice& office) {
  // Each team has its lines with their action first, then its totals with over and under. Three
  // lines but two totals are in use, so the two pages differ in length and rows left over from the
  // first would be seen on the second.
  office.put(team_with_action('3', kReviewDate, 7, "RAMS", {{-35, 500}, {-40, 1200}, {-30, -300}},
                              {{455, 100, 30}, {475, 7, 0}}));
  office.put(team_with_action('3', kReviewDate, 8, "BEARS", {{35, 200}, {40, 0}, {30, 900}},
                              {{455, 50, 70}, {475, 0, 1000}}));
  office.put(team_with_action('3', kReviewDate, 9, "LIONS", {{-70, 50}}));
  office.put(team_with_action('3', kReviewDate, 11, "PACKERS", {{30, 20}}));
}

TEST(LineAnalysis, GameAskedAgainThenItsLinesInSlotOrderItsTotalsAndAnotherGame) {
  TestOffice office;
  football_day(office);
  // The empty answer keeps the date offered. 8 is refused as even, 5 is odd but has no record, and
  // 7 is found. Then 1 opens the totals, the empty answer leaves them, 2 asks for another game, 9
  // is that game and the last 9 is the menu's exit.
  auto run = run_review(office, "3", "A", {"", "8", "5", "7", "1", "", "2", "9", "9"});
  EXPECT_FALSE(run.script_ended);
  // One entry for each of the nine answers. The three game prompts in a row are the refused 8, the
  // missing 5 and the accepted 7; column 19 is the wait behind "Enter to Continue".
  const std::vector<std::string> accepts{"at 10,28 width 1", kGameAt, kGameAt, kGameAt, kMenuAt,
                                         "at 24,19 width 1", kMenuAt, kGameAt, kMenuAt};
  EXPECT_EQ(accepts_of(run.transcript), accepts);

  // The number after the run picks a wait, counted from 1, and the screen is read as it stood at
  // that moment.
  EXPECT_EQ(row_at(run, 1, 2), row_of({{1, "TALLYBOOK"}, {24, "LINE ANALYSIS"}, {52, "Schedule Date"}, {67, "26/12/22"}}));
  EXPECT_EQ(row_at(run, 1, 4), row_of({{3, "NBA"}, {10, "NCAA HOOPS"}, {25, "NFL"}, {32, "NCAA FOOTBALL"}, {49, "WFL"},
                                       {56, "BASEBALL"}, {68, "HOCKEY"}}))
      << "review spaces the sport names its own way";
  // The vector of rows counts from 0, so index 9 is row 10.
  EXPECT_EQ(rows_at_accept_of(run.transcript, 1)[9], row_of({{10, "Same Date ?  Y/N"}, {28, "Y"}, {30, " Y Date Is"},
                                                              {41, "261222"}}))
      << "Y shown first";
  EXPECT_EQ(row_at(run, 2, 7), row_of({{1, "GAME #"}, {9, "TEAM NAME"}, {21, "LINE"}, {28, "AMOUNT"}, {35, "***"},
                                       {40, "GAME #"}, {48, "TEAM NAME"}, {60, "LINE"}, {67, "AMOUNT"}, {77, "DIFF"}}));
  EXPECT_EQ(row_at(run, 2, 10), "") << "the dialog's texts are gone";
  EXPECT_EQ(row_at(run, 2, 24), row_of({{1, "Enter Visiting Game #"}, {25, "0"}}));
  EXPECT_EQ(row_at(run, 3, 24), row_of({{1, "Enter Visiting Game #"}, {25, "0"}})) << "an even number: no message";
  EXPECT_EQ(row_at(run, 4, 24), row_of({{1, "Enter Visiting Game #"}, {25, "0"}, {27, "Not On Schedule"}}))
      << "the message stands while the number is asked again";

  // The last entry is the sum of the three rows: 500 + 1,200 - 300 = 1,400 against 200 + 0 + 900 =
  // 1,100.
  const std::vector<std::string> lines{
      row_of({{6, "7"}, {9, "RAMS"}, {20, "- 3.5"}, {31, "500"}, {45, "8"}, {48, "BEARS"}, {59, "+ 3.5"},
              {70, "200"}, {78, "300"}}),
      row_of({{6, "7"}, {9, "RAMS"}, {20, "- 4.0"}, {29, "1,200"}, {45, "8"}, {48, "BEARS"}, {59, "+ 4.0"},
              {72, "0"}, {76, "1,200"}}),
      row_of({{6, "7"}, {9, "RAMS"}, {20, "- 3.0"}, {30, "-300"}, {45, "8"}, {48, "BEARS"}, {59, "+ 3.0"},
              {70, "900"}, {75, "-1,200"}}),
      "",
      row_of({{29, "1,400"}, {68, "1,100"}, {78, "300"}}),
  };
  // The fifth wait is the menu under the finished line page. Indexes 8 to 12 are rows 9 to 13:
  // three slots, a blank and the totals.
  auto line_page = rows_at_accept_of(run.transcript, 5);
  EXPECT_EQ(std::vector<std::string>(line_page.begin() + 8, line_page.begin() + 13), lines)
      << "three lines in the order first used, a layoff's negative action, the totals two rows down";
  EXPECT_EQ(line_page[7], "");
  EXPECT_EQ(line_page[13], "");
  EXPECT_EQ(line_page[23], kMenu);

  auto totals_page = rows_at_accept_of(run.transcript, 6);
  // The pieces add up to the full 80 columns: 27 + 4 + 35 + 5 + 9.
  EXPECT_EQ(totals_page[5], std::string(27, '-') + "OVER" + std::string(35, '-') + "UNDER" + std::string(9, '-'));
  const std::vector<std::string> totals{
      row_of({{6, "7"}, {9, "RAMS"}, {21, "45.5"}, {31, "150"}, {45, "8"}, {48, "BEARS"}, {60, "45.5"},
              {70, "100"}, {79, "50"}}),
      row_of({{6, "7"}, {9, "RAMS"}, {21, "47.5"}, {33, "7"}, {45, "8"}, {48, "BEARS"}, {60, "47.5"},
              {68, "1,000"}, {77, "-993"}}),
      "",
      row_of({{31, "157"}, {68, "1,100"}, {77, "-943"}}),
  };
  EXPECT_EQ(std::vector<std::string>(totals_page.begin() + 8, totals_page.begin() + 12), totals)
      << "over: slot k of both teams; under: slot k + 4 of both teams";
  // Row 13 held the line page's totals. This page has one slot fewer and ends on row 12, so
  // without clearing the old sums would stand below the new ones.
  EXPECT_EQ(totals_page[12], "") << "the line page's rows are cleared";
  EXPECT_EQ(totals_page[23], "Enter to Continue");
  EXPECT_EQ(row_at(run, 7, 24), kMenu);

  auto next_game = rows_at_accept_of(run.transcript, 8);
  // Row 6 carries the OVER and UNDER labels on the totals page and must be a plain rule again
  // before the next game.
  EXPECT_EQ(next_game[5], std::string(80, '-')) << "the labels of row 6 are cleared";
  EXPECT_EQ(next_game[8], "");
  auto lions = rows_at_accept_of(run.transcript, 9);
  // Game 9 pairs with team 11, next in key order, and the difference is still taken: 50 - 20 = 30.
  EXPECT_EQ(lions[8], row_of({{6, "9"}, {9, "LIONS"}, {20, "- 7.0"}, {32, "50"}, {44, "11"}, {48, "PACKERS"},
                              {59, "+ 3.0"}, {71, "20"}, {79, "30"}}))
      << "no team 10: the right half shows the record that follows";
  // With a single slot on row 9 the totals move up to row 11; their place follows the number of
  // slots.
  EXPECT_EQ(lions[10], row_of({{32, "50"}, {71, "20"}, {79, "30"}}));
}

TEST(LineAnalysis, NineNineNineLeavesAtOnce) {
  TestOffice office;
  football_day(office);
  // 999 is odd like a visiting team's number, yet no third wait may follow: it ends the run
  // instead of being looked up and refused.
  auto run = run_review(office, "3", "A", {"", "999"});
  EXPECT_FALSE(run.script_ended);
  EXPECT_EQ(accepts_of(run.transcript), (std::vector<std::string>{"at 10,28 width 1", kGameAt}));
}

TEST(LineAnalysis, ATeamOfAnotherSportOrDateIsNotOnSchedule) {
  TestOffice office;
  football_day(office);
  // Both records have number 13, and each differs from the game asked for in one thing only, this
  // one in the date and the next in the sport. A lookup that ignored either would find a team and
  // show no message.
  office.put(team_with_action('3', "261223", 13, "GIANTS", {{10, 5}}));
  office.put(team_with_action('1', kReviewDate, 13, "LAKERS", {{10, 5}}));
  auto run = run_review(office, "3", "A", {"", "13", "999"});
  // The third wait is the second game prompt, after the date and the refused 13; the 999 then ends
  // the run.
  EXPECT_EQ(row_at(run, 3, 24), row_of({{1, "Enter Visiting Game #"}, {25, "0"}, {27, "Not On Schedule"}}));
}

// Baseball keeps its money lines and totals in slots of its own, counted at offsets 184
// and 186; the counts of the other sports' layout hold other digits here (1 and 2).
TEST(LineAnalysis, BaseballMoneyLinesAndTotalsByTheirOwnCounts) {
  TestOffice office;
  office.put(team_with_action('6', kReviewDate, 11, "CUBS", {{-140, 300}, {-150, 120}}, {{85, 40, 10}}));
  office.put(team_with_action('6', kReviewDate, 12, "METS", {{120, 80}, {130, 400}}, {{85, 1, 2}}));
  // The answers keep the date, pick game 11, open the totals, return to the menu and exit.
  auto run = run_review(office, "6", "A", {"", "11", "1", "", "9"});
  EXPECT_FALSE(run.script_ended);
  auto prices = rows_at_accept_of(run.transcript, 3);
  // Index 3 is row 4, and index 55 is column 56, the same spot whose emphasis is checked next.
  EXPECT_EQ(prices[3].substr(55, 8), "BASEBALL");
  EXPECT_EQ(run.screen.cell(4, 56).emphasis, Emphasis::kBright) << "the sport worked on is highlighted";
  EXPECT_EQ(run.screen.cell(4, 3).emphasis, Emphasis::kNormal);
  // The sums are 300 + 120 = 420 and 80 + 400 = 480, so the difference is -60, which equals 220 -
  // 280 from the two rows.
  const std::vector<std::string> money_lines{
      row_of({{5, "11"}, {9, "CUBS"}, {21, "-140"}, {31, "300"}, {44, "12"}, {48, "METS"}, {61, "120"},
              {71, "80"}, {78, "220"}}),
      row_of({{5, "11"}, {9, "CUBS"}, {21, "-150"}, {31, "120"}, {44, "12"}, {48, "METS"}, {61, "130"},
              {70, "400"}, {77, "-280"}}),
      "",
      row_of({{31, "420"}, {70, "480"}, {78, "-60"}}),
  };
  EXPECT_EQ(std::vector<std::string>(prices.begin() + 8, prices.begin() + 12), money_lines);
  auto totals = rows_at_accept_of(run.transcript, 4);
  // One total slot gives one row: 40 + 1 = 41 over, 10 + 2 = 12 under, difference 29. The blank
  // last entry checks that row 12, where the money-line page had its sums, is empty again.
  const std::vector<std::string> over_under{
      row_of({{5, "11"}, {9, "CUBS"}, {22, "8.5"}, {32, "41"}, {44, "12"}, {48, "METS"}, {61, "8.5"}, {71, "12"},
              {79, "29"}}),
      "",
      row_of({{32, "41"}, {71, "12"}, {79, "29"}}),
      "",
  };
  EXPECT_EQ(std::vector<std::string>(totals.begin() + 8, totals.begin() + 12), over_under)
      << "the under action of total slot k, one slot in use";
}

}  // namespace
}  // namespace tb::testing
