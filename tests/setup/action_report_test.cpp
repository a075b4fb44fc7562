// The action report, line by line at its columns: lines of every kind of wager, leg
// lines, a layoff account's results reversed, totals per account and the grand total.
#include <gtest/gtest.h>

#include <fstream>

#include "setup/setup_office.h"

namespace tb::testing {
namespace {

// row_of counts columns from 1, as the screen and the printed line do; indexes into a finished
// string count from 0.
const std::string kTitle = row_of({{6, "TALLYBOOK"}, {31, "ACTION REPORT"}, {58, "FOR:"}, {63, "26/12/21"}});
const std::string kColumns = row_of({{5, "ACCT"}, {13, "NAME"}, {24, "GAME"}, {32, "TEAM"}, {42, "TYP"}, {50, "LINE"},
                                     {58, "WAGERED"}, {68, "WON/LST"}});

// Takes the wager by value and returns the changed copy, so a builder's result can be wrapped in
// place. The status goes in as one raw character; the tests pass '5' and '9' where the default '8'
// won't do.
CustRecord graded(CustRecord wager, Amount result, char status = '8') {
  wager.set(cust::result_amount, result);
  wager.put_raw(cust::wager_status, std::string(1, status));
  return wager;
}

// Expects exactly one print job. With none it returns no lines, so a caller that indexes into the
// result must check the size first.
std::vector<std::string> report_lines(TestOffice& office) {
  auto jobs = office.printed();
  EXPECT_EQ(jobs.size(), 1u);
  return jobs.empty() ? std::vector<std::string>{} : print_lines(jobs[0]);
}

// The wagers and accounts are chosen so that every rule of the report shows in one run, and the
// expected lines follow account order. The grand totals tie them together: 180 + 270 + 110 = 560
// wagered, and 100 + 37 - 120 = 17 won.
TEST(ActionReport, EveryKindOfWagerWithTheTotals) {
  TestOffice office;
  open_office(office);
  office.put(account(1, 0));
  office.put(graded(straight_bet({1}, '1', 101, -35, 100), 100));
  office.put(total_bet({1}, '1', 103, '1', 2155, 50));
  office.put(graded(straight_bet({1}, '1', 105, 0, 0), 0, '5'));
  // A wager of several teams prints its amount on the first line only; the further teams follow as
  // leg lines without type or amounts.
  office.put(parlay({1}, {'3', 201, '0', 70}, {{'3', 203, '0', -30}, {'4', 205, '2', 455}}, 30, 100, 60));
  // Dated one day before the date in the title. Its 777 must stay out of both the lines and the
  // totals: account 1 comes to 100 + 50 + 30 = 180.
  office.put(straight_bet({1, "261220"}, '1', 101, -35, 777));
  office.put(account(2, 0));
  office.put(teaser({2}, {'3', 209, '0', -30}, {{'3', 211, '0', -80}}, '1', 100, 100, 18));
  office.put(baseball_side({2}, 101, "SAC", -140, 0, 100));
  office.put(baseball_total({2}, 103, "TLP", '1', 85, -110, 50));
  // The legs of a baseball parlay print their odds with a decimal, -1400 as -140.0, unlike the
  // single side's -140. The second leg is an under, and it shows its -110.0 with UN, not its total
  // of 85.
  office.put(graded(baseball_parlay({2}, {{105, '0', -1400}, {107, '2', 85, -110}}, 20), 37));
  // An account without wagers prints nothing at all, not even its name.
  office.put(account(3, 0));
  office.put(account(7, 0));
  // A wager of zero still gets its line, with the amount blank, but the account then has no TOTALS
  // line and no blank lines after it.
  office.put(straight_bet({7}, '1', 107, 0, 0));
  office.put(account(105, 0));
  // The result is stored as +120 and turned round for the report; the reversed figure also goes
  // into the account's and the grand totals.
  office.put(graded(straight_bet({105}, '3', 207, 30, 110), 120));
  // Two answers are enough for the whole function; had it asked for more, the script would have
  // run out.
  auto run = run_setup(office, "15", "C", {"Y", "Y"});
  EXPECT_FALSE(run.script_ended);
  // Seven heading lines come first, so the first account's first line has index 7. The form feed
  // belongs to the grand total's line, and the last empty entry comes from the newline after it.
  const std::vector<std::string> expected{
      "", "", "", kTitle, "", "", kColumns,
      row_of({{8, "1"}, {13, "ACCT0001"}, {25, "101"}, {32, "TEAM101"}, {42, "STR"}, {49, "- 3.5"}, {62, "100"},
              {72, "100"}}),
      row_of({{25, "103"}, {32, "TEAM103"}, {42, "TOT"}, {49, "215.5"}, {55, "OV"}, {63, "50"}}),
      row_of({{25, "201"}, {32, "TEAM201"}, {42, "PAR"}, {49, "+ 7.0"}, {63, "30"}}),
      row_of({{25, "203"}, {32, "TEAM203"}, {48, "-  3.0"}}),
      row_of({{25, "205"}, {32, "TEAM205"}, {50, "45.5"}, {55, "UN"}}),
      row_of({{32, "TOTALS"}, {62, "180"}, {72, "100"}}), "", "",
      row_of({{8, "2"}, {13, "ACCT0002"}, {25, "209"}, {32, "TEAM209"}, {42, "TEA"}, {51, "3.5"}, {62, "100"}}),
      row_of({{25, "211"}, {32, "TEAM211"}, {48, "-  1.5"}}),
      row_of({{25, "101"}, {32, "TEAM101"}, {42, "SAC"}, {49, "-140"}, {62, "100"}}),
      row_of({{25, "103"}, {32, "TEAM103"}, {42, "TLP"}, {49, "+ 8.5"}, {55, "OV"}, {63, "50"}}),
      row_of({{25, "105"}, {32, "T105"}, {42, "PAR"}, {48, "-140.0"}, {63, "20"}, {73, "37"}}),
      row_of({{25, "107"}, {32, "T107"}, {48, "-110.0"}, {55, "UN"}}),
      row_of({{32, "TOTALS"}, {62, "270"}, {73, "37"}}), "", "",
      row_of({{8, "7"}, {13, "ACCT0007"}, {25, "107"}, {32, "TEAM107"}, {42, "STR"}, {49, "+ 0.0"}}),
      row_of({{6, "105"}, {13, "ACCT0105"}, {25, "207"}, {32, "TEAM207"}, {42, "STR"}, {49, "+ 3.0"}, {62, "110"},
              {71, "-120"}}),
      row_of({{32, "TOTALS"}, {62, "110"}, {71, "-120"}}), "", "",
      row_of({{32, "G.TOTAL"}, {62, "560"}, {73, "17"}}) + "\f", ""};  // the file's closing newline
  EXPECT_EQ(report_lines(office), expected)
      << "status 5 skipped; the teaser -3.0 and -8.0 at 6.5 points print 3.5 and -1.5; account 0105's +120 "
         "prints -120; account 0007 took nothing and gets no totals";
}

// Figures wider than their fields, in lines, account totals and grand totals alike. The grand
// totals are 1,123,455 + 1,999,998 = 3,123,453 wagered and 785,634 - 1,999,998 = -1,214,364 won or
// lost.
TEST(ActionReport, AmountsAndTotalsBeyondFiveDigitsPrintWholeAndGrowLeft) {
  TestOffice office;
  open_office(office);
  office.put(account(1, 0));
  // Loses the full amount, so both columns overflow in one line: 123,456 starts at 58 where the
  // field begins at 59, and -123,456 at 67 where it begins at 68.
  office.put(graded(straight_bet({1}, '1', 101, -35, 123'456), -123'456));
  office.put(graded(straight_bet({1}, '1', 103, 0, 999'999), 909'090));
  office.put(account(105, 0));
  office.put(graded(straight_bet({105}, '3', 207, 30, 999'999), 999'999));
  // A second layoff win, so that the reversed results add up to seven digits with a minus.
  office.put(graded(straight_bet({105}, '3', 209, 0, 999'999), 999'999));
  run_setup(office, "15", "C", {"Y", "Y"});
  const std::vector<std::string> expected{
      "", "", "", kTitle, "", "", kColumns,
      row_of({{8, "1"}, {13, "ACCT0001"}, {25, "101"}, {32, "TEAM101"}, {42, "STR"}, {49, "- 3.5"}, {58, "123,456"},
              {67, "-123,456"}}),
      row_of({{25, "103"}, {32, "TEAM103"}, {42, "STR"}, {49, "+ 0.0"}, {58, "999,999"}, {68, "909,090"}}),
      row_of({{32, "TOTALS"}, {56, "1,123,455"}, {68, "785,634"}}), "", "",
      row_of({{6, "105"}, {13, "ACCT0105"}, {25, "207"}, {32, "TEAM207"}, {42, "STR"}, {49, "+ 3.0"}, {58, "999,999"},
              {67, "-999,999"}}),
      row_of({{25, "209"}, {32, "TEAM209"}, {42, "STR"}, {49, "+ 0.0"}, {58, "999,999"}, {67, "-999,999"}}),
      row_of({{32, "TOTALS"}, {56, "1,999,998"}, {65, "-1,999,998"}}), "", "",
      row_of({{32, "G.TOTAL"}, {56, "3,123,453"}, {65, "-1,214,364"}}) + "\f", ""};  // the closing newline
  EXPECT_EQ(report_lines(office), expected)
      << "every digit printed, each figure keeping its field's last column (64 and 74): 123,456 and "
         "-123,456 one column left, the seven-digit totals further left over the blank columns";
}

// Both teams are of the same sport here, -3.0 and -8.0 before the points are added. Six points
// give 3.0 and -2.0. A teaser line that comes out positive prints without a plus, unlike a
// straight bet's.
TEST(ActionReport, ATeasersPointsByItsOptionAndFamily) {
  struct Case {
    char sport;
    char option;
    // '0' stands for a wager whose lines are to be moved by the points; with '9' they print as
    // they are in the record.
    char status;
    // main is the line on the teaser's own row, leg the one on the row below.
    std::string main, leg;
    const char* comment;
  };
  const Case cases[] = {
      {'3', '0', '0', "3.0", "-  2.0", "football, 6 points"},
      {'3', '2', '0', "4.0", "-  1.0", "football, 7 points"},
      {'1', '0', '0', "1.0", "-  4.0", "basketball, 4 points"},
      {'1', '1', '0', "1.5", "-  3.5", "basketball, 4.5 points"},
      {'3', '1', '9', "- 3.0", "-  8.0", "a posted teaser: the lines without points"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.comment);
    // A new office for each case, so the report holds this teaser alone and its rows have fixed
    // indexes.
    TestOffice office;
    open_office(office);
    office.put(account(2, 0));
    office.put(graded(teaser({2}, {c.sport, 209, '0', -30}, {{c.sport, 211, '0', -80}}, c.option, 100, 100, 18), 0,
                      c.status));
    run_setup(office, "15", "C", {"Y", "Y"});
    auto lines = report_lines(office);
    // Stops here when the report is too short, before rows 7 and 8 are read.
    ASSERT_GE(lines.size(), 9u) << c.comment;
    // Offset 48 is column 49. The line is set to the right in five columns, so the shorter
    // positive figures are padded on the left before comparing.
    EXPECT_EQ(lines[7].substr(48, 5), std::string(5 - c.main.size(), ' ') + c.main) << c.comment;
    EXPECT_EQ(lines[8], row_of({{25, "211"}, {32, "TEAM211"}, {48, c.leg}})) << c.comment;
  }
}

// A teaser moves every leg by the points of its first team's sport, as settlement grades
// it, whatever sport a further leg is of.
TEST(ActionReport, ATeasersLegsMoveByItsFirstTeamsPoints) {
  // first_sport decides the points and leg_sport must not. Each option is chosen so that the two
  // sports would give different points.
  struct Case {
    char first_sport, leg_sport, option;
    std::string leg;  // the leg's -1.0 with the teaser's points
    const char* comment;
  };
  // Worked from the leg's -1.0: a basketball teaser with option 2 gives 5 points and prints 4.0,
  // where football's 7 would print 6.0.
  const Case cases[] = {
      {'1', '7', '0', "3.0", "a hockey leg of a basketball teaser: 4 points, not 6"},
      {'1', '3', '2', "4.0", "a football leg of a basketball teaser: 5 points, not 7"},
      {'3', '1', '1', "5.5", "a basketball leg of a football teaser: 6.5 points, not 4.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.comment);
    TestOffice office;
    open_office(office);
    office.put(account(2, 0));
    office.put(teaser({2}, {c.first_sport, 209, '0', -30}, {{c.leg_sport, 211, '0', -10}}, c.option, 100, 100, 18));
    run_setup(office, "15", "C", {"Y", "Y"});
    auto lines = report_lines(office);
    ASSERT_GE(lines.size(), 9u) << c.comment;
    // Row 8 is the leg line, directly under the teaser's own row.
    EXPECT_EQ(lines[8], row_of({{25, "211"}, {32, "TEAM211"}, {51, c.leg}})) << c.comment;
  }
}

// Account 1 has -100 wagered and gets no TOTALS line, so account 2 follows on the very next row.
// The account sums must be cleared even when no totals were printed, or account 2 would show 0
// wagered and -60.
TEST(ActionReport, AnAccountWithoutTotalsLeavesNothingToTheNext) {
  TestOffice office;
  open_office(office);
  office.put(account(1, 0));
  office.put(graded(straight_bet({1}, '1', 101, 0, -100), 50));
  office.put(account(2, 0));
  office.put(graded(straight_bet({2}, '1', 103, 0, 100), -110));
  run_setup(office, "15", "C", {"Y", "Y"});
  auto lines = report_lines(office);
  // Seven heading lines, one line for each account, one TOTALS line, two blanks, the grand total
  // and the closing newline make 14.
  ASSERT_EQ(lines.size(), 14u) << "with the file's closing newline";
  EXPECT_EQ(lines[8], row_of({{8, "2"}, {13, "ACCT0002"}, {25, "103"}, {32, "TEAM103"}, {42, "STR"}, {49, "+ 0.0"},
                              {62, "100"}, {71, "-110"}}));
  EXPECT_EQ(lines[9], row_of({{32, "TOTALS"}, {62, "100"}, {71, "-110"}}))
      << "account 0001's -100 wagered and +50 are not carried into account 0002's totals";
  // -100 + 100 leaves 0 wagered, which prints blank, and 50 - 110 gives -60.
  EXPECT_EQ(lines[12], row_of({{32, "G.TOTAL"}, {72, "-60"}}) + "\f") << "the grand totals take both accounts";
}

TEST(ActionReport, APrintThatFailsIsToldOnTheMessageLine) {
  TestOffice office;
  open_office(office);
  office.put(account(1, 0));
  office.put(straight_bet({1}, '1', 101, 0, 100));
  // The temporary stream is closed at the end of this statement, so the file is already in the way
  // when the report starts to print.
  std::ofstream(office.folder() / "print") << "a file where the print folder belongs";
  // The third entry answers the accept that follows the failure message.
  auto run = run_setup(office, "15", "C", {"Y", "Y", "x"});
  EXPECT_FALSE(run.script_ended) << "one character after the message, and the function returns";
  const auto accepts = accepts_of(run.transcript);
  ASSERT_EQ(accepts.size(), 3u);
  // The message fills 40 columns, so column 41 is the blank and the accept stands at 42.
  EXPECT_EQ(accepts[2], "at 24,42 width 1") << "a blank, then one character after the message";
  // Accepts are counted from 1, but rows from 0: index 23 is screen row 24, the message line.
  EXPECT_EQ(rows_at_accept_of(run.transcript, 3)[23], "Print Failed ... Print Folder Not Usable");
  // The job is kept among the failed ones and not lost with the error.
  EXPECT_EQ(office.printer().failed_jobs().size(), 1u);
}

}  // namespace
}  // namespace tb::testing
