// The rows of the line analysis as the operator reads them: each slot of the game in slot
// order, both halves, the difference, and the running sums of the totals row.
#include "review/analysis_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/screen/screen.h"
#include "support/record_builders.h"

namespace tb::review {
namespace {

// Year, month and day, two digits each; the teams built below all share it.
constexpr std::string_view kDate = "261222";

// The row as it shows once its fields are written.
std::string shown(const RowTexts& texts) {
  // The fields are written one after another into the same row, so two that overlap would spoil
  // the text that comes back.
  Screen screen;
  for (const auto& t : texts) screen.put(9, t.col, t.text);
  return screen.row_text(9);
}

using testing::LineAction;
using testing::TotalAction;

// A team of sport 3 whose first slots hold the lines given, in slot order.
LineRecord football_team(int team_no, std::string_view name, const std::vector<LineAction>& lines) {
  return testing::team_with_action('3', kDate, team_no, name, lines);
}

// Builds the page slot by slot: each row is made from both teams, added to the sums and then
// drawn, and the sums are drawn last. The number of rows comes from the visitor's record alone.
// Here the totals row follows directly; the blank row above it on the terminal is not part of
// these functions.
std::vector<std::string> line_page(const LineRecord& visitor, const LineRecord* home) {
  std::vector<std::string> rows;
  AnalysisTotals totals;
  // Slots are numbered from 1, so the last one shown equals the count.
  for (int k = 1; k <= line_slots_shown(visitor); ++k) {
    AnalysisRow row = line_row(visitor, home, k);
    totals.add(row);
    rows.push_back(shown(analysis_row_texts(row)));
  }
  rows.push_back(shown(totals_row_texts(totals)));
  return rows;
}

// The home team is kept in a vector only so that it can be absent; it holds one record or none.
struct LinePageCase {
  LineRecord visitor;
  std::vector<LineRecord> home;  // none: the end of the file follows the visitor
  std::vector<std::string> rows;  // the slot rows, then the totals row
  const char* comment;
};

TEST(LineAnalysisRows, EverySlotInSlotOrderWithRunningSums) {
  // Lines are in tenths and each is paired with its action. In the second case the visitor's 500 +
  // 1,200 - 300 gives 1,400 and the home team's 200 + 0 + 900 gives 1,100. The difference 300 is
  // both 1,400 - 1,100 and the sum of the rows' 300, 1,200 and -1,200. A negative home amount adds
  // to the difference: 999,999 less -999,999 is 1,999,998.
  const LinePageCase kCases[] = {
      {football_team(7, "RAMS", {{-35, 500}}),
       {football_team(8, "BEARS", {{35, 200}})},
       {"     7  RAMS       - 3.5      500           8  BEARS      + 3.5      200     300",
        "                              500                                    200     300"},
       "one slot: one row and the totals row"},
      {football_team(7, "RAMS", {{-35, 500}, {-40, 1200}, {-30, -300}}),
       {football_team(8, "BEARS", {{35, 200}, {40, 0}, {30, 900}})},
       {"     7  RAMS       - 3.5      500           8  BEARS      + 3.5      200     300",
        "     7  RAMS       - 4.0    1,200           8  BEARS      + 4.0        0   1,200",
        "     7  RAMS       - 3.0     -300           8  BEARS      + 3.0      900  -1,200",
        "                            1,400                                  1,100     300"},
       "three moves in the order first used, not sorted by line; a layoff's negative action"},
      {football_team(7, "RAMS", {{0, 25'000}, {-100, 999'999}}),
       {football_team(8, "BEARS", {{0, 10}, {100, 0}})},
       {"     7  RAMS       + 0.0   25,000           8  BEARS      + 0.0       10  24,990",
        "     7  RAMS       -10.0  999,999           8  BEARS      +10.0        0 999,999",
        "                        1,024,999                                   10 1,024,989"},
       "a pick'em line shows +; sums past six digits keep every digit and their commas, and the home "
       "sum gives way to the difference grown over it, a blank column between them"},
      {football_team(7, "RAMS", {{-35, -999'999}, {-40, -999'999}}),
       {football_team(8, "BEARS", {{35, -999'999}, {40, -999'999}})},
       {"     7  RAMS       - 3.5 -999,999           8  BEARS      + 3.5 -999,999       0",
        "     7  RAMS       - 4.0 -999,999           8  BEARS      + 4.0 -999,999       0",
        "                       -1,999,998                             -1,999,998       0"},
       "layoffs on both teams: the minus and the commas of a seven-digit sum, grown left"},
      {football_team(7, "RAMS", {{-35, 999'999}}),
       {football_team(8, "BEARS", {{35, -999'999}})},
       {"     7  RAMS       - 3.5  999,999           8  BEARS    + 3.5 -999,999 1,999,998",
        "                          999,999                             -999,999 1,999,998"},
       "a seven-digit difference: the home line and amount move left, each a blank column apart"},
      {football_team(7, "RAMS", {{-35, 500}}),
       {football_team(9, "LIONS", {{-70, 50}})},
       {"     7  RAMS       - 3.5      500           9  LIONS      - 7.0       50     450",
        "                              500                                     50     450"},
       "no home team 008: the right half shows the record that follows"},
      {football_team(7, "RAMS", {{-35, 500}}),
       {},
       {"     7  RAMS       - 3.5      500                                      0     500",
        "                              500                                      0     500"},
       "nothing follows the visitor: the right half is empty"},
  };
  // An empty vector becomes a null pointer, which is how a row is told that no record follows the
  // visitor.
  for (const auto& c : kCases)
    EXPECT_EQ(line_page(c.visitor, c.home.empty() ? nullptr : &c.home[0]), c.rows) << c.comment;
}

// The counts are overwritten with digits beyond the slots a record has, 8 for lines and 4 for
// totals. The expected answers are those limits and not 1, the number of lines filled in: the
// stored digit is capped, and the slots themselves are not counted.
TEST(LineAnalysisRows, ADamagedSlotCountShowsTheSlotsThereAre) {
  LineRecord visitor = football_team(7, "RAMS", {{-35, 500}});
  visitor.put_raw(line::line_slots_used, "9");
  EXPECT_EQ(line_slots_shown(visitor), 8);
  visitor.put_raw(line::total_slots_used, "7");
  EXPECT_EQ(total_slots_shown(visitor), 4);
}

// Each total is given as the number in tenths, then its over action, then its under action. No
// lines are passed, as this page does not show them.
LineRecord football_totals(int team_no, std::string_view name, const std::vector<TotalAction>& totals) {
  return testing::team_with_action('3', kDate, team_no, name, {}, totals);
}

// The two halves here are the two sides of the bet, each summed over both teams, although the left
// still carries the visitor's name and the right the home team's. In slot 1 the over is 100 + 50 =
// 150 and the under 30 + 70 = 100, a difference of 50.
TEST(OverUnderRows, OverAtSlotKAndUnderAtSlotKPlusFourOfBothTeams) {
  const LineRecord visitor = football_totals(7, "RAMS", {{455, 100, 30}, {2155, 7, 0}});
  const LineRecord home = football_totals(8, "BEARS", {{455, 50, 70}, {2155, 0, 1000}});
  std::vector<std::string> rows;
  AnalysisTotals totals;
  for (int k = 1; k <= total_slots_shown(visitor); ++k) {
    AnalysisRow row = over_under_row(visitor, &home, k);
    totals.add(row);
    rows.push_back(shown(analysis_row_texts(row)));
  }
  rows.push_back(shown(totals_row_texts(totals)));
  const std::vector<std::string> expected = {
      "     7  RAMS        45.5      150           8  BEARS       45.5      100      50",
      "     7  RAMS       215.5        7           8  BEARS      215.5    1,000    -993",
      "                              157                                  1,100    -943",
  };
  // The second row has 7 over and 1,000 under, so the sums are 150 + 7 = 157 and 100 + 1,000 =
  // 1,100, and the difference is -943.
  EXPECT_EQ(rows, expected);
}

// A baseball team: money lines with their action, totals with over and under action.
// Offsets 182 and 183 (the counts of the other sports) hold a price side and the current
// money-line slot, other digits than the counts at 184 and 186, so a page that read the
// other sports' counts would show another number of rows.
LineRecord baseball_team(int team_no, std::string_view name, const std::vector<LineAction>& prices,
                         const std::vector<TotalAction>& totals) {
  // Sport '6' is what makes this a baseball record; the rows below must then be read with the
  // baseball functions.
  return testing::team_with_action('6', kDate, team_no, name, prices, totals);
}

TEST(BaseballAnalysisRows, MoneyLineSlotsAndTotalSlotsByTheirOwnCounts) {
  // Two prices but three totals are filled in, so taking one count for the other would change the
  // number of rows.
  const LineRecord visitor =
      baseball_team(11, "CUBS", {{-140, 300}, {-150, 120}}, {{85, 40, 10}, {90, 0, 5}, {95, 6, 0}});
  const LineRecord home =
      baseball_team(12, "METS", {{120, 80}, {130, 400}}, {{85, 1, 2}, {90, 3, 4}, {95, 0, 0}});

  ASSERT_EQ(money_line_slots_shown(visitor), 2);
  // Money lines are compared team against team: 300 on the visitor less 80 on the home team leaves
  // 220.
  EXPECT_EQ(shown(analysis_row_texts(money_line_row(visitor, &home, 1))),
            "    11  CUBS        -140      300          12  METS         120       80     220");
  EXPECT_EQ(shown(analysis_row_texts(money_line_row(visitor, &home, 2))),
            "    11  CUBS        -150      120          12  METS         130      400    -280");

  ASSERT_EQ(baseball_total_slots_shown(visitor), 3);
  // Totals are again over against under for both teams. The first row has 40 + 1 = 41 over and 10
  // + 2 = 12 under, the second 0 + 3 = 3 over and 5 + 4 = 9 under, hence 29 and -6.
  const std::string expected[] = {
      "    11  CUBS         8.5       41          12  METS         8.5       12      29",
      "    11  CUBS         9.0        3          12  METS         9.0        9      -6",
      "    11  CUBS         9.5        6          12  METS         9.5        0       6",
  };
  // Slots count from 1 and the array from 0. The assertion above guarantees that all three slots
  // exist before they are read.
  for (int k = 1; k <= 3; ++k)
    EXPECT_EQ(shown(analysis_row_texts(baseball_over_under_row(visitor, &home, k))), expected[k - 1]) << k;
}

}  // namespace
}  // namespace tb::review
