// A customer's money never wraps: a settlement run that would carry a balance or a
// year-to-date amount past the digits of its field posts nothing at all, names the
// accounts on the screen and on standard error, and leaves the office as it was. The
// run's own figures, never stored, are shown with every digit.
#include <gtest/gtest.h>

#include "common/unit_of_work.h"
#include "settle/settle.h"
#include "support/office_fixtures.h"
#include "support/scripted_keys.h"

namespace tb::testing {
namespace {

auto settle_on() {
  return [](Platform& platform) { settle::settle(platform, {"  ", std::string(kRunDate), " ", " "}); };
}

struct Account {
  int acct_no;
  Amount balance, ytd;
  int team;  // 1 wins +100 (the -3.5 favourite won 24-20), 2 loses -110
};

struct BeyondCase {
  const char* comment;
  std::vector<Account> accounts;
  std::vector<std::string> named;  // "" when the run posts
  std::vector<Amount> balances_after;
};

TEST(SettlementBeyondFields, ARunThatWouldWrapAMasterPostsNothing) {
  const BeyondCase cases[] = {
      {"+999,950 winning 100 would pass six digits", {{5, 999950, 0, 1}}, {"0005"}, {999950}},
      {"-999,950 losing 110 would pass six digits", {{5, -999950, 0, 2}}, {"0005"}, {-999950}},
      {"a year-to-date amount of 9,950 winning 100 would pass four digits", {{5, 0, 9950, 1}}, {"0005"}, {0}},
      {"a year-to-date amount of -9,950 losing 110 would pass four digits", {{5, 0, -9950, 2}}, {"0005"}, {0}},
      {"999,899 and 9,899 winning 100 fill the fields exactly: posted", {{5, 999899, 9899, 1}}, {}, {999999}},
      {"two accounts beyond, one within: both named, none posted",
       {{5, 999950, 0, 1}, {6, 10, 0, 1}, {7, -999950, 0, 2}}, {"0005", "0007"}, {999950, 10, -999950}},
  };
  for (const auto& c : cases) {
    TestOffice office;
    open_office(office);
    add_game(office, '3', 1, 24, 20);
    for (const auto& a : c.accounts) {
      office.put(account(a.acct_no, a.balance, a.ytd));
      office.put(straight_bet({.acct_no = a.acct_no}, '3', a.team, a.team == 1 ? -35 : 35, 100));
    }
    const auto lines_before = records_of(office.office(), kLineFileKind);
    const auto accounts_before = records_of(office.office(), kCustFileKind);

    ::testing::internal::CaptureStderr();
    auto run = office.run(settle_on(), full_run_script('D'));
    const std::string err = ::testing::internal::GetCapturedStderr();
    ASSERT_FALSE(run.script_ended) << c.comment;

    for (std::size_t i = 0; i < c.accounts.size(); ++i)
      EXPECT_EQ(office.cust(master_key(c.accounts[i].acct_no)).get(cust::balance), c.balances_after[i]) << c.comment;
    if (c.named.empty()) {
      EXPECT_EQ(err, "") << c.comment;
      EXPECT_EQ(office.cust(master_key(5)).raw(cust::ytd_amount), "9999") << c.comment;
      continue;
    }
    EXPECT_TRUE(records_of(office.office(), kCustFileKind) == accounts_before) << c.comment << ": wagers and masters";
    EXPECT_TRUE(records_of(office.office(), kLineFileKind) == lines_before) << c.comment << ": the run totals";
    std::string accounts_said, accounts_shown;
    std::vector<std::pair<int, std::string>> row{{1, "Too Large - Not Posted:"}};
    for (std::size_t i = 0; i < c.named.size(); ++i) {
      accounts_said += " " + c.named[i];
      row.push_back({25 + 5 * int(i), c.named[i]});
    }
    EXPECT_EQ(run.screen.row_text(24), row_of(row)) << c.comment;
    EXPECT_EQ(accepts_of(run.transcript).back(), "at 24,79 width 1") << c.comment;
    EXPECT_EQ(err, "settle: the run of 261221 was not posted, nothing was changed: a won/lost amount, the balance or"
                   " the year-to-date amount of account" + accounts_said + " would pass its field\n")
        << c.comment;
  }
}

TEST(SettlementBeyondFields, AWonAmountBeyondSixDigitsStopsTheRunBeforeAnythingIsPosted) {
  TestOffice office;
  open_office(office);
  add_game(office, '3', 1, 24, 20);
  add_game(office, '3', 3, 27, 20);
  add_game(office, '3', 5, 30, 10);
  add_game(office, '3', 7, 21, 14);
  office.put(account(5, 0));
  office.put(account(6, 0));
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
  EXPECT_NE(err.find("of account 0005 would pass its field"), std::string::npos) << err;
  EXPECT_TRUE(records_of(office.office(), kCustFileKind) == accounts_before) << "account 6's win is not posted either";
  EXPECT_TRUE(records_of(office.office(), kLineFileKind) == lines_before);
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
    if (accept != 8) return;  // the answer to "Too Large - Not Posted:"
    Office elsewhere = Office::open(office.db_path());
    elsewhere.when_files_busy([&] {
      kept_waiting = true;
      throw std::runtime_error("the run still holds the files");
    });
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
  office.run(settle_on(), full_run_script('D'));
  ::testing::internal::GetCapturedStderr();
  {
    CustFile accounts(office.office());
    CustRecord master = office.cust(master_key(5));
    master.set(cust::balance, 5000);
    ASSERT_TRUE(accounts.rewrite(master).is_ok());
  }
  auto run = office.run(settle_on(), full_run_script('D'));
  EXPECT_EQ(run.screen.text_at(24, 15, 19), "Processing Complete");
  EXPECT_EQ(office.cust(master_key(5)).get(cust::balance), 5100) << "the wager was still open, and is posted now";
}

TEST(SettlementFigures, AnOfficeOfMillionsShowsEveryDigit) {
  TestOffice office;
  open_office(office);
  add_game(office, '3', 1, 24, 20);
  // Opening sums the balances: 3 x 950,000 and 1,150 make 2,851,150.
  office.put(account(1, 950000));
  office.put(account(2, 950000));
  office.put(account(3, 950000));
  office.put(account(4, 1150));
  office.put(straight_bet({.acct_no = 4}, '3', 2, 35, 1000));  // loses 1,100
  auto run = office.run(settle_on(), full_run_script('D'));
  ASSERT_FALSE(run.script_ended);
  EXPECT_EQ(run.screen.text_at(17, 54, 19), "Opening: -2,851,150") << "one column to the left of the field";
  EXPECT_EQ(run.screen.text_at(18, 54, 19), "This Run:     1,100");
  EXPECT_EQ(run.screen.text_at(19, 54, 19), "Closing: -2,850,050");
  EXPECT_EQ(run.screen.text_at(22, 35, 20), "Amount W/L     1,100");
}

}  // namespace
}  // namespace tb::testing
