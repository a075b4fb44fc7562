// A customer's money never wraps: a settlement run that would carry a balance past the
// digits of its field posts nothing at all, names the accounts on the screen and on
// standard error, leaves the office as it was and, called directly, ends as failed. The
// year-to-date amount is a four-digit statistic, not money owed: it keeps four digits and
// never stops a run. The run's own figures, never stored, are shown with every digit.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "common/storage/unit_of_work.h"
#include "settle/settle.h"
#include "support/cli.h"
#include "support/office_fixtures.h"
#include "support/scripted_keys.h"

namespace tb::testing {
namespace {

using ::testing::HasSubstr;

// Gives the settlement of the run date as a callable, so that each test can run it, even twice, on
// an office of its own.
auto settle_on() {
  return [](Platform& platform) { settle::settle(platform, {"  ", std::string(kRunDate), " ", " "}); };
}

// Each account gets one straight bet of 100 on the same game, so its team alone decides whether
// the run adds 100 or takes 110.
struct Account {
  int acct_no;
  Amount balance, ytd;
  int team;  // 1 wins +100 (the -3.5 favourite won 24-20), 2 loses -110
};

struct BeyondCase {
  const char* comment;
  std::vector<Account> accounts;
  std::vector<std::string> named;  // "" when the run posts
  // In the order of accounts; for a refused run these are the opening balances again.
  std::vector<Amount> balances_after;
};

TEST(SettlementBeyondFields, ARunThatWouldWrapAMasterPostsNothing) {
  // The limit is 999,999 either way: 999,950 + 100 is 1,000,050 and -999,950 - 110 is -1,000,060,
  // both seven digits, while 999,899 + 100 just fits. In the last row account 6 could go from 10
  // to 110, but stays at 10 because the run posts for everybody or for nobody.
  const BeyondCase cases[] = {
      {"+999,950 winning 100 would pass six digits", {{5, 999950, 0, 1}}, {"0005"}, {999950}},
      {"-999,950 losing 110 would pass six digits", {{5, -999950, 0, 2}}, {"0005"}, {-999950}},
      {"999,899 winning 100 fills the balance exactly: posted", {{5, 999899, 9899, 1}}, {}, {999999}},
      {"two accounts beyond, one within: both named, none posted",
       {{5, 999950, 0, 1}, {6, 10, 0, 1}, {7, -999950, 0, 2}}, {"0005", "0007"}, {999950, 10, -999950}},
  };
  for (const auto& c : cases) {
    TestOffice office;
    open_office(office);
    add_game(office, '3', 1, 24, 20);
    for (const auto& a : c.accounts) {
      office.put(account(a.acct_no, a.balance, a.ytd));
      // The two sides of one line: 24-20 is a margin of 4, which beats the 3.5 that team 1 gives
      // and is too much for the 3.5 that team 2 gets.
      office.put(straight_bet({.acct_no = a.acct_no}, '3', a.team, a.team == 1 ? -35 : 35, 100));
    }
    // Both files are copied before the run, so that a refusal can be held against whole records: a
    // wager marked as posted or a changed total would show, not just a changed balance.
    const auto lines_before = records_of(office.office(), kLineFileKind);
    const auto accounts_before = records_of(office.office(), kCustFileKind);

    ::testing::internal::CaptureStderr();
    auto run = office.run(settle_on(), full_run_script('D'));
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(run.script_ended) << c.comment;

    // Holds for posted and refused runs alike, so it comes before the two part ways.
    for (std::size_t i = 0; i < c.accounts.size(); ++i)
      EXPECT_EQ(office.cust(master_key(c.accounts[i].acct_no)).get(cust::balance), c.balances_after[i]) << c.comment;
    if (c.named.empty()) {
      EXPECT_EQ(err, "") << c.comment;
      // Read as stored digits: 9,899 + 100 fills the four-digit field with no wrap.
      EXPECT_EQ(office.cust(master_key(5)).raw(cust::ytd_amount), "9999") << c.comment;
      continue;
    }
    EXPECT_TRUE(records_of(office.office(), kCustFileKind) == accounts_before) << c.comment << ": wagers and masters";
    EXPECT_TRUE(records_of(office.office(), kLineFileKind) == lines_before) << c.comment << ": the run totals";
    // The same accounts are expected in two layouts: run together in the message, and at fixed
    // columns on the screen.
    std::string accounts_said, accounts_shown;
    std::vector<std::pair<int, std::string>> row{{1, "Too Large - Not Posted:"}};
    for (std::size_t i = 0; i < c.named.size(); ++i) {
      accounts_said += " " + c.named[i];
      // Five columns apart leaves one blank after a four-digit number: 0005 at column 25, 0007 at
      // column 30.
      row.push_back({25 + 5 * int(i), c.named[i]});
    }
    // The row is compared whole, so an account named without cause, such as 0006, would fail here.
    EXPECT_EQ(run.screen.row_text(24), row_of(row)) << c.comment;
    EXPECT_EQ(accepts_of(run.transcript).back(), "at 24,79 width 1") << c.comment;
    EXPECT_EQ(err, "settle: the run of 261221 was not posted, nothing was changed: a won/lost amount, the net result"
                   " or the balance of account" + accounts_said + " would pass its field\n")
        << c.comment;
  }
}

// Only the lowest four digits of the net result take part, and the sum keeps four digits,
// whichever way it goes; the balance takes the whole result.
TEST(SettlementYearToDate, IsAFourDigitSumThatNeverStopsTheRun) {
  struct Case {
    const char* comment;
    Amount ytd;
    int team;       // 1 wins, 2 loses
    // The long stakes are chosen for their low digits: 12,345 leaves 2,345, and the 110,000 lost
    // on 100,000 leaves 0000.
    Amount stake;   // what team 1 wins; team 2 loses 1.1 times it
    Amount ytd_after;
  };
  // The sum is cut after the result is: 9,950 + 100 is 10,050 and keeps 50, and -9,950 - 110 is
  // -10,060 and keeps -60, so the sign outlives the cut.
  const Case cases[] = {
      {"+12,345 on 0: 2,345", 0, 1, 12345, 2345},
      {"9,950 winning 100 keeps four digits: 50", 9950, 1, 100, 50},
      {"-9,950 losing 110 keeps four digits: -60", -9950, 2, 100, -60},
      {"9,899 winning 100 fills the field: 9,999", 9899, 1, 100, 9999},
      {"5,000 losing 110,000: only 0,000 takes part, 5,000 stays", 5000, 2, 100000, 5000},
      {"-20 winning 30: the signs meet, 10", -20, 1, 30, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.comment);
    TestOffice office;
    open_office(office);
    add_game(office, '3', 1, 24, 20);
    // 200,000 keeps the balance well inside six digits in every row, from 90,000 after the largest
    // loss to 212,345 after the largest win, so the balance can't be what stops a run.
    office.put(account(5, 200000, c.ytd));
    office.put(straight_bet({.acct_no = 5}, '3', c.team, c.team == 1 ? -35 : 35, c.stake));
    ::testing::internal::CaptureStderr();
    auto run = office.run(settle_on(), full_run_script('D'));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    ASSERT_FALSE(run.script_ended);
    EXPECT_EQ(run.screen.text_at(24, 15, 19), "Processing Complete");
    // Multiplied before it is divided: 100 * 11 / 10 is 110, whereas 11 / 10 in whole numbers is 1
    // and would lose the extra tenth.
    const Amount result = c.team == 1 ? c.stake : -(c.stake * 11 / 10);
    EXPECT_EQ(office.cust(master_key(5)).get(cust::balance), 200000 + result) << "the balance takes it whole";
    EXPECT_EQ(office.cust(master_key(5)).get(cust::ytd_amount), c.ytd_after);
  }
}

TEST(SettlementBeyondFields, AWonAmountBeyondSixDigitsStopsTheRunBeforeAnythingIsPosted) {
  TestOffice office;
  open_office(office);
  add_game(office, '3', 1, 24, 20);
  // These three games let the parlay's other legs win: margins of 7, 20 and 7 against 3.5.
  add_game(office, '3', 3, 27, 20);
  add_game(office, '3', 5, 30, 10);
  add_game(office, '3', 7, 21, 14);
  office.put(account(5, 0));
  office.put(account(6, 0));
  // An ordinary winner whose 100 would fit; it shows that one account's excess holds back the
  // others' money too.
  office.put(straight_bet({.acct_no = 6}, '3', 1, -35, 100));
  // Four winning sides at 1.0/10: 200,000 x 10 / 1.0 is 2,000,000 won, seven digits.
  office.put(parlay({.acct_no = 5}, {'3', 1, '0', -35}, {{'3', 3, '0', -35}, {'3', 5, '0', -35}, {'3', 7, '0', -35}},
                    200000, 10, 10));
  const auto accounts_before = records_of(office.office(), kCustFileKind);
  const auto lines_before = records_of(office.office(), kLineFileKind);
  ::testing::internal::CaptureStderr();
  auto run = office.run(settle_on(), full_run_script('D'));
  const std::string err = ::testing::internal::GetCapturedStderr();
  ASSERT_FALSE(run.script_ended);
  EXPECT_EQ(run.screen.row_text(24), row_of({{1, "Too Large - Not Posted:"}, {25, "0005"}}));
  EXPECT_THAT(err, HasSubstr("of account 0005 would pass its field"));
  EXPECT_TRUE(records_of(office.office(), kCustFileKind) == accounts_before) << "account 6's win is not posted either";
  EXPECT_TRUE(records_of(office.office(), kLineFileKind) == lines_before);
}

// Stake times odds takes part whole: a payout of seven digits or more is never cut to its
// low digits; the result either fits the won/lost field or refuses the run.
TEST(SettlementPayouts, AreComputedOnTheWholeProduct) {
  struct Case {
    const char* comment;
    CustRecord wager;
    const char* refused;  // the account named, or "" when the run posts
    // Compared only when the run posts, so the refused row leaves it 0.
    Amount won;           // the result written into the wager when posted
  };
  // Results are cut to whole amounts: 83,334 x 120 / 100 is 100,000.80 and wins 100,000. A product
  // cut to its low seven digits would be 80 and win nothing. For the parlays, 384,615 x 26 / 10.0
  // is 999,999 and fits, while one more in the stake gives 1,000,001.60 and doesn't.
  const Case cases[] = {
      {"a money line of 83,334 at +120 wins 100,000 (the product 10,000,080)",
       baseball_side({.acct_no = 5}, 1, "SAC", +120, 0, 83334), "", 100000},
      {"a 2-team parlay of 384,616 at 10.0/26 wins 1,000,001: beyond six digits",
       parlay({.acct_no = 5}, {'3', 1, '0', -35}, {{'3', 3, '0', -35}}, 384616, 100, 26), "0005", 0},
      {"a 2-team parlay of 384,615 at 10.0/26 wins 999,999 exactly",
       parlay({.acct_no = 5}, {'3', 1, '0', -35}, {{'3', 3, '0', -35}}, 384615, 100, 26), "", 999999},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.comment);
    TestOffice office;
    open_office(office);
    add_game(office, '3', 1, 24, 20);
    add_game(office, '3', 3, 27, 20);
    // For the money line case; its kind, SAC, has no pitcher condition, so the 5-3 score decides
    // it.
    add_game(office, '6', 1, 5, 3);
    office.put(account(5, 0));
    office.put(c.wager);
    ::testing::internal::CaptureStderr();
    auto run = office.run(settle_on(), full_run_script('D'));
    const std::string err = ::testing::internal::GetCapturedStderr();
    ASSERT_FALSE(run.script_ended);
    const CustRecord wager = office.cust(c.wager.raw(cust::cust_key));
    // True when the text is not empty: its first character is then not the terminating zero.
    if (*c.refused) {
      EXPECT_EQ(run.screen.row_text(24), row_of({{1, "Too Large - Not Posted:"}, {25, c.refused}}));
      EXPECT_EQ(wager.raw(cust::wager_status), "0") << "left open";
      EXPECT_EQ(office.cust(master_key(5)).get(cust::balance), 0);
      continue;
    }
    EXPECT_EQ(err, "");
    // The account opens at 0, so the wager's result and the new balance must be the same figure.
    EXPECT_EQ(wager.get(cust::result_amount), c.won);
    EXPECT_EQ(office.cust(master_key(5)).get(cust::balance), c.won);
  }
}

TEST(SettlementBeyondFields, NoOtherTerminalWaitsWhileTheOperatorReadsTheRefusal) {
  TestOffice office;
  open_office(office);
  add_game(office, '3', 1, 24, 20);
  office.put(account(5, 999950, 0));
  office.put(straight_bet({.acct_no = 5}, '3', 1, -35, 100));
  bool kept_waiting = false;
  ::testing::internal::CaptureStderr();
  auto run = office.run(settle_on(), full_run_script('D'), [&](int accept) {
    // The number counts the accepts of the whole run, so it must follow when the script or the
    // screens before the refusal change.
    if (accept != 8) return;  // the answer to "Too Large - Not Posted:"
    // A second office opened on the same path stands for another terminal while the run is still
    // at its accept.
    Office elsewhere = Office::open(office.db_path());
    // The run can't go on until this callback returns, so waiting here for its files would never
    // end. Throwing breaks the wait off, and the flag keeps the finding.
    elsewhere.when_files_busy([&] {
      kept_waiting = true;
      throw std::runtime_error("the run still holds the files");
    });
    // The exception is only the way out of the wait and is swallowed here; the flag is checked
    // after the run.
    try {
      UnitOfWork unit(elsewhere);
      unit.commit();
    } catch (const std::runtime_error&) {
    }
  });
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(accepts_of(run.transcript).back(), "at 24,79 width 1");
  EXPECT_FALSE(kept_waiting);
}

TEST(SettlementBeyondFields, ARefusedRunCanBePostedOnceTheMasterIsMended) {
  TestOffice office;
  open_office(office);
  add_game(office, '3', 1, 24, 20);
  office.put(account(5, 999950, 0));
  office.put(straight_bet({.acct_no = 5}, '3', 1, -35, 100));
  ::testing::internal::CaptureStderr();
  // Refused, because 999,950 + 100 passes six digits; what matters here is that it leaves the
  // wager open for the second run.
  office.run(settle_on(), full_run_script('D'));
  ::testing::internal::GetCapturedStderr();
  {
    CustFile accounts(office.office());
    // The stored master is read and only its balance replaced, so the other fields go back as they
    // were.
    CustRecord master = office.cust(master_key(5));
    master.set(cust::balance, 5000);
    ASSERT_TRUE(accounts.rewrite(master).is_ok());
  }
  // Same date and same answers as before: a refusal leaves nothing behind that would stop the run
  // from being repeated.
  auto run = office.run(settle_on(), full_run_script('D'));
  EXPECT_EQ(run.screen.text_at(24, 15, 19), "Processing Complete");
  EXPECT_EQ(office.cust(master_key(5)).get(cust::balance), 5100) << "the wager was still open, and is posted now";
}

// A caller that checks how `tallybook settle` ended never takes a refused date as settled.
TEST(SettlementCalledDirectly, ARunThatPostsNothingEndsWithStatusTwoAndItsReason) {
  struct Case {
    const char* comment;
    Amount balance;
    // Sport 3 is the one wagered on.
    bool without_football_control;
    int status;
    const char* said;  // on standard error
  };
  const Case cases[] = {
      {"posted: status 0", 1000, false, 0, ""},
      {"a balance beyond six digits: refused", 999950, false, 2, "of account 0005 would pass its field\n"},
      {"the football control record missing: refused", 1000, true, 2, "control record 3000000000 is missing"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.comment);
    TestOffice office;
    // The other six control records are written in every row, so the missing one is the only
    // difference.
    for (char sport = '1'; sport <= '7'; ++sport)
      if (sport != '3' || !c.without_football_control) office.put(control_record(sport));
    office.put(anchor_record());
    add_game(office, '3', 1, 24, 20);
    office.put(account(5, c.balance));
    office.put(straight_bet({.acct_no = 5}, '3', 1, -35, 100));
    const auto script = office.folder() / "run.script";
    std::ofstream lines(script);
    for (const std::string& answer : full_run_script('D')) lines << answer << '\n';
    // Closed before the command runs, so that the whole script is on disk when it is read.
    lines.close();
    ::testing::internal::CaptureStderr();
    // Goes through the command line because the exit status is what a caller sees; the reason is
    // taken from the captured standard error of the process.
    CliResult result = cli({"--db", office.db_path().string(), "--script", script.string(), "settle", "x",
                            std::string(kRunDate)});
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(result.status, c.status);
    if (*c.said) {
      EXPECT_THAT(err, HasSubstr(c.said));
    } else {
      EXPECT_EQ(err, "");
    }
    // The winning 100 takes 1,000 to 1,100; after status 2 the balance is the one the account
    // opened with.
    EXPECT_EQ(office.cust(master_key(5)).get(cust::balance), c.status == 0 ? 1100 : c.balance);
  }
}

TEST(SettlementFigures, AnOfficeOfMillionsShowsEveryDigit) {
  TestOffice office;
  open_office(office);
  add_game(office, '3', 1, 24, 20);
  // Opening sums the balances: 3 x 950,000 and 1,150 make 2,851,150.
  office.put(account(1, 950000));
  // Every balance fits its six digits by itself; only their sum needs seven.
  office.put(account(2, 950000));
  office.put(account(3, 950000));
  office.put(account(4, 1150));
  office.put(straight_bet({.acct_no = 4}, '3', 2, 35, 1000));  // loses 1,100
  auto run = office.run(settle_on(), full_run_script('D'));
  ASSERT_FALSE(run.script_ended);
  // The office's side of the accounts has the opposite sign: what customers have to their credit
  // is shown negative. The 1,100 lost by account 4 counts for the office, so -2,851,150 + 1,100
  // closes at -2,850,050.
  EXPECT_EQ(run.screen.text_at(17, 54, 19), "Opening: -2,851,150") << "one column to the left of the field";
  EXPECT_EQ(run.screen.text_at(18, 54, 19), "This Run:     1,100");
  EXPECT_EQ(run.screen.text_at(19, 54, 19), "Closing: -2,850,050");
  EXPECT_EQ(run.screen.text_at(22, 35, 20), "Amount W/L     1,100");
}

}  // namespace
}  // namespace tb::testing
