// The account activity on the scripted terminal: the master line with its "*", the wagers
// of the working date with their markers and lines, the legs of a teaser on the rows below,
// the pause when the page is full, the total of the results, and the accounts that show
// nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "review_run.h"
#include "support/office_fixtures.h"
#include "support/record_builders.h"

namespace tb::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Accept positions as accepts_of lists them, row then column. The two fields sit on different
// rows, so a list of accepts tells a stop at the pause from a return to the account field.
const std::string kAccountAt = "at 22,13 width 4";
const std::string kPauseAt = "at 19,31 width 4";

// Account 1 owes 1,234; its wagers of 26/12/22 in key order: a graded total, a straight,
// a two-team teaser at 6 1/2 points, a posted straight and a graded hockey line with no
// action. A wager of the 21st and a zero stake stand between them.
void accounts(TestOffice& office) {
  open_office(office);
  office.put(account(1, "SMITH", -1234, 12, "261215", 250));
  office.put(straight_bet({.acct_no = 1, .date = "261221"}, '3', 101, -35, 500));
  // The trailing number is the result in the wager's last figure column. Three such results, -44,
  // 91 and 0, make the 47 expected as the total; the open straight and the open teaser add
  // nothing.
  office.put(with_status(total_bet({.acct_no = 1, .date = kReviewDate}, '1', 5, '1', 2155, 40), '8', -44));
  office.put(straight_bet({.acct_no = 1, .date = kReviewDate}, '3', 101, -35, 100));
  // Stake 0 with status '5': this record lies on the working date, so its stake is what must keep
  // it off the page, not its date.
  office.put(with_status(straight_bet({.acct_no = 1, .date = kReviewDate}, '3', 102, 35, 0), '5'));
  // Lines are in tenths of a point. At 6 1/2 points the first leg goes from -2.0 to +4.5 and the
  // second from +3.0 to +9.5, as the page rows expect.
  office.put(teaser({.acct_no = 1, .date = kReviewDate}, {'3', 103, '0', -20}, {{'3', 105, '0', 30}}, '1', 60, 120,
                    10));
  office.put(with_status(straight_bet({.acct_no = 1, .date = kReviewDate}, '3', 107, 70, 1000), '9', 91));
  // Status '8' with a result of 0 is the case shown with "NA" before its line.
  office.put(with_status(straight_bet({.acct_no = 1, .date = kReviewDate}, '7', 3, 15, 20), '8', 0));
  office.put(account(2, "JONES", 0, 0, "261201", 0));
  // Account 2 has a zero stake on the working date and a real stake a day later. Neither may take
  // a row, which leads to "No Activity Recorded".
  office.put(with_status(straight_bet({.acct_no = 2, .date = kReviewDate}, '3', 101, -35, 0), '5'));
  office.put(straight_bet({.acct_no = 2, .date = "261223"}, '3', 101, -35, 10));
}

TEST(AccountActivity, TheWagersOfTheDateWithTheirLegsAPauseAndTheTotal) {
  TestOffice office;
  accounts(office);
  // One entry for each accept, in order: the date left blank, account 1, Enter at the pause,
  // account 7 that is not on file, account 2, and 9999 to end.
  auto run = run_review(office, "3", "B", {"", "1", "", "7", "2", "9999"});
  EXPECT_FALSE(run.script_ended);
  const std::vector<std::string> accepts{"at 10,28 width 1", kAccountAt, kPauseAt,
                                         kAccountAt,         kAccountAt, kAccountAt};
  EXPECT_EQ(accepts_of(run.transcript), accepts);
  EXPECT_EQ(row_at(run, 1, 1), "  BETWATCH/") << "two 0xFF bytes show as blanks";
  EXPECT_EQ(row_at(run, 1, 8), row_of({{10, "Enter Date Of Schedule"}}));

  // Accepts count from 1, so 3 is the pause, with the page still full. The rows are a vector from
  // 0: page[18] is row 19.
  auto page = rows_at_accept_of(run.transcript, 3);
  const std::vector<std::string> wagers{
      row_of({{3, "1"}, {9, "005"}, {16, "TEAM005"}, {28, "TOT"}, {38, "40"}, {43, "0"}, {48, "OV"}, {54, "215.5"},
              {68, "-44"}, {73, "10:30"}}),
      "",
      row_of({{3, "3"}, {9, "101"}, {16, "TEAM101"}, {28, "STR"}, {37, "100"}, {43, "0"}, {54, "- 3.5"}, {70, "0"},
              {73, "10:30"}}),
      "",
      row_of({{3, "3"}, {9, "103"}, {16, "TEAM103"}, {28, "TEA"}, {38, "60"}, {43, "2"}, {48, "6-"}, {54, "+ 4.5"},
              {70, "0"}, {73, "10:30"}}),
      row_of({{3, "3"}, {9, "105"}, {16, "TEAM105"}, {28, "TEA"}, {39, "0"}, {48, "6-"}, {54, "+ 9.5"}}),
      "",
      row_of({{3, "3"}, {9, "107"}, {16, "TEAM107"}, {28, "STR"}, {35, "1,000"}, {43, "0"}, {54, "+ 7.0"},
              {69, "91"}, {73, "10:30"}}),
      "",
      row_of({{3, "7"}, {9, "003"}, {16, "TEAM003"}, {28, "STR"}, {38, "20"}, {43, "0"}, {48, "NA"}, {54, "+ 1.5"},
              {70, "0"}, {73, "10:30"}}),
  };
  // Ten rows, 7 to 16. A blank row parts the wagers, but the teaser's second leg follows directly
  // on row 12, which is why the fifth wager lands on row 16.
  EXPECT_EQ(std::vector<std::string>(page.begin() + 6, page.begin() + 16), wagers)
      << "other dates and zero stakes take no row; an open teaser's lines moved by its 6 1/2 points";
  EXPECT_EQ(page[18], row_of({{13, "Enter to Continue"}})) << "the fifth wager on row 16 fills the page";
  EXPECT_EQ(page[21], row_of({{16, "1"}, {22, "SMITH"}, {37, "12"}, {46, "-1,234"}, {54, "*"}, {58, "26/12/15"}}))
      << "the as-of date written over the last activity";
  // Read from the screen as the run left it, not from the transcript, so it covers the emphasis of
  // the cell as well as its text.
  EXPECT_EQ(run.screen.cell(22, 54).emphasis, Emphasis::kNormal) << "the * is gone with account 2";

  auto end = rows_at_accept_of(run.transcript, 4);
  for (int r = 7; r <= 17; ++r) EXPECT_EQ(end[r - 1], "") << "rows cleared after the pause: " << r;
  // -44 + 91 + 0 = 47, set right in the columns that end at 50.
  EXPECT_EQ(end[18], row_of({{13, "Display Complete"}, {29, " ...   Total: "}, {49, "47"}}));

  EXPECT_EQ(row_at(run, 5, 19), row_of({{13, "No Such Account"}}));

  auto nothing = rows_at_accept_of(run.transcript, 6);
  EXPECT_EQ(nothing[10], row_of({{25, "No Activity Recorded"}})) << "only a zero stake on the date";
  // The total starts again for account 2: the 47 of account 1 is not carried over.
  EXPECT_EQ(nothing[18], row_of({{13, "Display Complete"}, {29, " ...   Total: "}, {50, "0"}}));
  EXPECT_EQ(nothing[21], row_of({{22, "JONES"}, {38, "0"}, {51, "0"}, {58, "26/12/01"}}))
      << "no * for a balance of zero; the account field waits blank";
}

// Account 1: four straight bets of 26/12/22, then a three-team football teaser at 6 points
// whose line fills the page; account 2: one straight bet.
void a_full_page(TestOffice& office) {
  open_office(office);
  office.put(account(1, "SMITH", 0));
  // Four one-row wagers with a blank row after each take rows 7, 9, 11 and 13, so the teaser's own
  // line comes on row 15 and its other two legs are still to be shown at the pause.
  for (int team : {101, 103, 105, 107}) office.put(straight_bet({.acct_no = 1, .date = kReviewDate}, '3', team, 10, 10));
  // At 6 points the lines -3.0, +2.0 and -7.0 become +3.0, +8.0 and -1.0.
  office.put(teaser({.acct_no = 1, .date = kReviewDate}, {'3', 111, '0', -30}, {{'3', 113, '0', 20}, {'3', 115, '0', -70}},
                    '0', 50, 100, 30));
  office.put(account(2, "JONES", 0));
  office.put(straight_bet({.acct_no = 2, .date = kReviewDate}, '1', 201, -55, 25));
}

TEST(AccountActivity, TheLegsOfTheWagerThatFilledThePageGoOnTheNextAndLeaveWithTheAccount) {
  TestOffice office;
  a_full_page(office);
  auto run = run_review(office, "3", "B", {"", "1", "", "2", "9999"});
  EXPECT_FALSE(run.script_ended);
  EXPECT_EQ(accepts_of(run.transcript),
            (std::vector<std::string>{"at 10,28 width 1", kAccountAt, kPauseAt, kAccountAt, kAccountAt}));
  auto full = rows_at_accept_of(run.transcript, 3);
  EXPECT_EQ(full[14], row_of({{3, "3"}, {9, "111"}, {16, "TEAM111"}, {28, "TEA"}, {38, "50"}, {43, "3"}, {48, "6"},
                              {54, "+ 3.0"}, {70, "0"}, {73, "10:30"}}))
      << "the teaser on row 15 fills the page";
  // The account field after the pause: the page was cleared and the two remaining legs were
  // written from row 8, with row 7 left blank.
  auto legs = rows_at_accept_of(run.transcript, 4);
  EXPECT_EQ(legs[5], "") << "row 6 takes no leg";
  EXPECT_EQ(legs[6], "");
  EXPECT_EQ(legs[7], row_of({{3, "3"}, {9, "113"}, {16, "TEAM113"}, {28, "TEA"}, {39, "0"}, {48, "6"}, {54, "+ 8.0"}}));
  EXPECT_EQ(legs[8], row_of({{3, "3"}, {9, "115"}, {16, "TEAM115"}, {28, "TEA"}, {39, "0"}, {48, "6"}, {54, "- 1.0"}}));
  auto next = rows_at_accept_of(run.transcript, 5);
  EXPECT_EQ(next[21], row_of({{22, "JONES"}, {38, "0"}, {51, "0"}, {58, "26/11/01"}}));
  // Account 2's single wager goes on row 7 and would not overwrite legs left on rows 8 and 9, so
  // the whole screen is searched. "TEAM11" matches teams 111, 113 and 115 alike.
  for (int r = 1; r <= 24; ++r)
    EXPECT_THAT(next[r - 1], Not(HasSubstr("TEAM11"))) << "nothing of account 1 under account 2, row " << r;
  EXPECT_EQ(next[6], row_of({{3, "1"}, {9, "201"}, {16, "TEAM201"}, {28, "STR"}, {38, "25"}, {43, "0"},
                             {54, "- 5.5"}, {70, "0"}, {73, "10:30"}}));
}

TEST(AccountActivity, NineNineNineNineAtThePauseEndsTheFunction) {
  TestOffice office;
  a_full_page(office);
  auto run = run_review(office, "3", "B", {"", "1", "9999"});
  EXPECT_FALSE(run.script_ended) << "typed once, at the pause";
  EXPECT_EQ(accepts_of(run.transcript), (std::vector<std::string>{"at 10,28 width 1", kAccountAt, kPauseAt}));
}

TEST(AccountActivity, AnAccountNotOnFileLeavesNothingOfTheOneBefore) {
  TestOffice office;
  open_office(office);
  office.put(account(1, "SMITH", -50));
  office.put(straight_bet({.acct_no = 1, .date = kReviewDate}, '3', 101, 10, 10));
  // One wager does not fill the page, so there is no pause: accept 3 follows account 1's display
  // and accept 4 follows the unknown account 7.
  auto run = run_review(office, "3", "B", {"", "1", "7", "9999"});
  EXPECT_FALSE(run.script_ended);
  auto missing = rows_at_accept_of(run.transcript, 4);
  EXPECT_EQ(missing[18], row_of({{13, "No Such Account"}}));
  for (int r = 7; r <= 17; ++r) EXPECT_EQ(missing[r - 1], "") << "account 1's lines are gone, row " << r;
  EXPECT_EQ(missing[21], "") << "and its master line";
}

TEST(AccountActivity, ATotalOfMoreDigitsKeepsItsCommasAndGrowsLeft) {
  struct Case {
    Amount first, second;
    std::string message_row;
    const char* comment;
  };
  // The amounts end at column 50. Eight characters reach back to column 43, nine take the blank at
  // 42, and ten take the colon at 41 too. Each single result has at most six digits; the seventh
  // comes from the sum, as in 999,999 + 234,568 = 1,234,567.
  const Case cases[] = {
      {-999'998, -1, row_of({{13, "Display Complete"}, {29, " ...   Total: "}, {43, "-999,999"}}),
       "eight columns hold a six-digit loss with its comma"},
      {999'999, 234'568, row_of({{13, "Display Complete"}, {29, " ...   Total:1,234,567"}}),
       "a seven-digit win keeps its commas over the blank before the field"},
      {-999'999, -234'568, row_of({{13, "Display Complete"}, {29, " ...   Total-1,234,567"}}),
       "a seven-digit loss keeps its last column, its commas and its minus; the colon gives way"},
  };
  for (const Case& c : cases) {
    // A new office for each case, as the cases put the same account and the same two teams on the
    // same date.
    TestOffice office;
    open_office(office);
    office.put(account(1, "SMITH", 0));
    office.put(with_status(straight_bet({.acct_no = 1, .date = kReviewDate}, '3', 101, -35, 999'999), '8', c.first));
    office.put(with_status(straight_bet({.acct_no = 1, .date = kReviewDate}, '3', 103, 35, 999'999), '8', c.second));
    auto run = run_review(office, "3", "B", {"", "1", "9999"});
    // Two wagers leave room on the page, so the third accept is already the account field, with
    // the total on row 19.
    EXPECT_EQ(row_at(run, 3, 19), c.message_row) << c.comment;
  }
}

TEST(AccountActivity, NineNineNineNineEndsWithoutReadingAMaster) {
  TestOffice office;
  open_office(office);
  // An account with the number of the end code is put on file, so a lookup made before the test
  // for 9999 would find it and show its name and balance.
  office.put(account(9999, "LAST", -5));
  auto run = run_review(office, "3", "B", {"", "9999"});
  EXPECT_FALSE(run.script_ended);
  EXPECT_EQ(accepts_of(run.transcript), (std::vector<std::string>{"at 10,28 width 1", kAccountAt}));
  // Row 22 is the master line's row; the typed digits at column 13 are all that may stand there.
  EXPECT_EQ(run.screen.row_text(22), row_of({{13, "9999"}})) << "nothing of account 9999 is shown";
}

}  // namespace
}  // namespace tb::testing
