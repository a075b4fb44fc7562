// Screens that explain themselves from the menu, and only there: the settlement's D/C
// answer, the question before setup's printed reports, and what wager deletion is about to
// take. Called directly, each program's screen is its own, as before.
#include <gtest/gtest.h>

#include "ledger/ledger_run.h"
#include "menu/office_menu.h"
#include "review/review_run.h"
#include "settle/settle.h"
#include "setup/setup_office.h"
#include "tools/programs.h"

namespace tb::testing {
namespace {

TestOffice::Run run_menu(TestOffice& office, const std::vector<std::string>& typed) {
  return office.run([&](Platform& p) { office_menu(p, programs()); }, typed);
}

// The script holds nothing after S, so the run stops at the settlement's first question with the
// screen still standing. The explanation is looked for on row 9, just below the D/C answer on row
// 8.
TEST(ExplainedScreens, TheSettlementSaysWhatDebitAndCreditMean) {
  TestOffice office("2612221030");
  auto from_menu = run_menu(office, {"S"});
  EXPECT_EQ(accepts_of(from_menu.transcript).back(), "at 8,41 width 1");
  EXPECT_EQ(from_menu.screen.row_text(9),
            row_of({{10, "D=Bettors' Wins Count Plus In Profit/Loss  C=Office's Wins Count Plus"}}));
  auto direct = office.run([](Platform& p) { settle::settle(p, {"  ", "261222", " ", " "}); }, {});
  EXPECT_EQ(direct.screen.row_text(9), "") << "called directly: the program's own screen";
}

// One printing choice: how the menu takes it, the option that picks the same report when setup is
// called directly, and the two rows expected above the question.
struct ReportCase {
  std::string choice, option;
  std::string told, contents;
};

// The menu offers 26/12/22, N refuses it and 261220 is typed. The text must name the 20th, so it
// has to be made after the date dialog and not when the function is called.
TEST(ExplainedScreens, TheReportQuestionSaysWhatItPrintsOfWhichDate) {
  const ReportCase cases[] = {
      {"15B", "B", "Y Prints The Transaction Listing Of 26/12/20",
       "(Every Wager Of The Date, Account By Account, With Subtotals)"},
      {"15C", "C", "Y Prints The Action Report Of 26/12/20",
       "(Every Wager With Its Line, Wagered And Won/Lost, By Account)"},
  };
  for (const ReportCase& c : cases) {
    TestOffice office("2612221030");
    open_office(office);
    // The date dialog: another date typed, then "N" to the question: nothing printed.
    auto from_menu = run_menu(office, {c.choice, "N", "261220", "N", "99"});
    EXPECT_FALSE(from_menu.script_ended) << c.choice;
    // This list is counted from 0 and rows_at_accept_of from 1, so index 3 and accept 4 are the
    // same question.
    EXPECT_EQ(accepts_of(from_menu.transcript)[3], "at 24,16 width 1") << c.choice;
    auto asked = rows_at_accept_of(from_menu.transcript, 4);
    EXPECT_EQ(asked[15], row_of({{10, c.told}})) << c.choice << ": the date typed, not the one offered";
    EXPECT_EQ(asked[16], row_of({{10, c.contents}})) << c.choice;
    EXPECT_EQ(asked[23], row_of({{1, "Are You Sure ?   (Y/N)"}, {25, "Y Prints, Any Other Key Leaves"}})) << c.choice;
    EXPECT_TRUE(office.printed().empty()) << c.choice;

    // The option goes in as a parameter and no menu choice is typed, so the question that was
    // accept 4 from the menu is accept 3 here.
    auto direct = run_setup(office, "15", c.option, {"N", "261220", "N"});
    auto own = rows_at_accept_of(direct.transcript, 3);
    EXPECT_EQ(own[15], "") << c.choice << " called directly";
    EXPECT_EQ(own[16], "") << c.choice << " called directly";
    EXPECT_EQ(own[23], "Are You Sure ?   (Y/N)") << c.choice << " called directly";
  }
}

// Account 1001 with wagers of the 15th and 18th, 1002 with one of the 15th and one after
// the menu's date: what a deletion would take, for each date typed.
void wagers_of_december(TestOffice& office) {
  // Up to the 22nd there are four wagers on two dates: three on the 15th, over both accounts, and
  // one on the 18th. The one on the 18th has status 9 and counts like the others; the one on the
  // 23rd lies past the menu's date.
  open_office(office);
  office.put(account(1001, 100));
  office.put(account(1002, 0));
  office.put(straight_bet({.acct_no = 1001, .date = "261215", .seq = 1}, '3', 101, -35, 100));
  office.put(straight_bet({.acct_no = 1001, .date = "261215", .seq = 2}, '3', 102, 35, 50));
  office.put(with_status(straight_bet({.acct_no = 1001, .date = "261218"}, '1', 501, 20, 10), '9', 10));
  office.put(total_bet({.acct_no = 1002, .date = "261215"}, '1', 503, '1', 2155, 40));
  office.put(straight_bet({.acct_no = 1002, .date = "261223"}, '1', 501, 20, 10));
}

// A date means that day and all before it, so the preview runs from the earliest wager on file to
// the latest one within the date typed, not to the date itself: 26/12/18 for the 22nd.
TEST(ExplainedScreens, WagerDeletionSaysWhichDatesAndHowManyWagersFirst) {
  TestOffice office("2612221030");
  wagers_of_december(office);
  auto direct = run_review(office, " ", "C", {"9"});
  EXPECT_EQ(row_at(direct, 1, 12), "") << "called directly: the program's own screen";

  // Each "2", "N" and date is one round of changing the date, three accepts long, so the choice
  // comes back at accepts 2, 5, 8 and 11. There 1 carries out the deletion for the 22nd, accept 12
  // shows the result until Enter, and 99 leaves the menu.
  auto run = run_menu(office, {"13", "2", "N", "261215", "2", "N", "261201", "2", "N", "261222", "1", "", "99"});
  EXPECT_FALSE(run.script_ended);
  const std::pair<int, std::string> previews[] = {
      {2, "Wagers Of 26/12/15 To 26/12/18: 2 Dates, 4 Wagers"},  // the menu's date, the 22nd
      {5, "Wagers Of 26/12/15: 1 Date, 3 Wagers"},
      {8, "No Wagers On File For These Dates"},
      {11, "Wagers Of 26/12/15 To 26/12/18: 2 Dates, 4 Wagers"},
  };
  for (const auto& [accept, said] : previews) {
    auto rows = rows_at_accept_of(run.transcript, accept);
    EXPECT_EQ(rows[11], row_of({{15, said}})) << "accept " << accept;
    // The text on row 24 shows that the preview is already up while the operator can still change
    // the date or leave.
    EXPECT_EQ(rows[23].substr(0, 31), "1=Continue 2=Change Date 9=Exit") << "said before the choice";
  }
  EXPECT_EQ(rows_at_accept_of(run.transcript, 12)[9],
            row_of({{15, "All Action For"}, {30, "26/12/22"}, {39, "And Prior, Deleted"}, {57, "("}, {63, "4"},
                    {65, "Records)"}}))
      << "as many as it said";
  // Both sides of the limit are checked on account 1002: its wager of the 15th is gone, its wager
  // of the 23rd remains.
  EXPECT_FALSE(office.has_cust(wager_key(1002, "261215", Sport('1'), 503, 1)));
  EXPECT_TRUE(office.has_cust(wager_key(1002, "261223", Sport('1'), 501, 1))) << "the 23rd was never counted";
}

}  // namespace
}  // namespace tb::testing
