// A settled date regraded after its scores or pitchers were corrected: each wager graded on
// a corrected game has its posted result taken back and its new one posted (the balance,
// the year to date, the last activity and the run totals move by exactly both), the screen
// and the print job list what changed, a second regrade changes nothing, and a purged date
// is refused. The boundary accounts 0100 and 0111 are ordinary, 0101 and 0110 layoffs.
#include <gtest/gtest.h>

#include "common/storage/unit_of_work.h"
#include "review/wager_purge.h"
#include "settle/settle.h"
#include "support/journal_rows.h"
#include "support/office_fixtures.h"
#include "support/scripted_keys.h"

namespace tb::testing {
namespace {

void settle_date(TestOffice& office) {
  auto run = office.run([](Platform& p) { settle::settle(p, {"  ", std::string(kRunDate), " ", " "}); },
                        full_run_script('D'));
  ASSERT_FALSE(run.script_ended);
}

TestOffice::Run regrade(TestOffice& office, const std::vector<std::string>& script = {""}) {
  return office.run(
      [](Platform& p) {
        CallParameters params{"R", std::string(kRunDate), " ", " "};
        settle::program().call(p, params);
      },
      script);
}

// A team's record rewritten with one field changed, as score entry leaves it.
void correct(TestOffice& office, char sport, int team_no, DigitsField field, Amount value) {
  UnitOfWork unit(office.office());
  LineFile lines(office.office());
  LineRecord team = office.line(line_key(Sport(sport), kRunDate, team_no));
  team.set(field, value);
  ASSERT_TRUE(lines.rewrite(team).is_ok());
  unit.commit();
}

CustRecord master_of(TestOffice& office, int acct_no) { return office.cust(master_key(acct_no)); }

Amount run_total(TestOffice& office, char sport, line::RunTotal total) {
  return office.line(control_key(Sport(sport))).get(line::run_totals(total));
}

// Game 001-002 of football ends 24-24; three totals of 45.5 on it: 0100 over to win 100,
// 0111 under to win 50, the layoff 0101 over to win 100.
class CorrectedTotal : public ::testing::Test {
 protected:
  void SetUp() override {
    open_office(office);
    office.put(account(100, 1000));
    office.put(account(101, 0));
    office.put(account(111, 500));
    add_game(office, '3', 1, 24, 24);
    office.put(over);
    office.put(under);
    office.put(layoff_over);
    settle_date(office);
  }
  CustRecord over = total_bet({.acct_no = 100}, '3', 1, '1', 455, 100);
  CustRecord under = total_bet({.acct_no = 111}, '3', 1, '2', 455, 50);
  CustRecord layoff_over = total_bet({.acct_no = 101}, '3', 1, '1', 455, 100);
  TestOffice office;
};

TEST_F(CorrectedTotal, FlipsTheOverToAnUnderAndMovesEachBalanceByBothResults) {
  // Settled on 48 points: the overs won 100 each, the under lost 55 (50 to win at 11.0/10).
  ASSERT_EQ(master_of(office, 100).get(cust::balance), 1100);
  ASSERT_EQ(master_of(office, 101).get(cust::balance), -100) << "a layoff's won bet comes off its balance";
  ASSERT_EQ(master_of(office, 111).get(cust::balance), 445);
  ASSERT_EQ(run_total(office, '3', line::kTotalResult), 45) << "with D: +100 and -55; the layoff counts nowhere";
  correct(office, '3', 2, line::final_score, 20);  // 44 points: under 45.5

  auto run = regrade(office);
  ASSERT_FALSE(run.script_ended);

  struct Expected {
    int acct_no;
    CustRecord wager;
    Amount result, balance, ytd, last_activity;
  };
  const Expected expected[] = {
      {100, over, -110, 1100 - 100 - 110, -110, -110},  // +100 taken back, -110 posted
      {101, layoff_over, -110, -100 + 100 + 110, 110, 110},  // the other way: -(+100) taken back, -(-110) posted
      {111, under, 50, 445 + 55 + 50, 50, 50},
  };
  for (const Expected& e : expected) {
    const CustRecord wager = office.cust(e.wager.get(cust::cust_key));
    EXPECT_EQ(wager.get(cust::result_amount), e.result) << e.acct_no;
    EXPECT_EQ(wager.get(cust::wager_status), "9") << e.acct_no << ": posted again";
    const CustRecord master = master_of(office, e.acct_no);
    EXPECT_EQ(master.get(cust::balance), e.balance) << e.acct_no;
    EXPECT_EQ(master.get(cust::ytd_amount), e.ytd) << e.acct_no;
    EXPECT_EQ(master.get(cust::last_activity), e.last_activity) << e.acct_no << ": the date's net result now";
    EXPECT_EQ(master.get(cust::as_of_date), kRunDate) << e.acct_no;
  }
  EXPECT_EQ(run_total(office, '3', line::kTotalResult), -110 + 50) << "the run's shares taken back, the new ones added";
  EXPECT_EQ(run_total(office, '3', line::kTotalWagered), 110 + 55) << "what was wagered stays";

  const std::vector<std::string> list{
      row_of({{2, "ACCT"}, {8, "SP"}, {11, "TM#"}, {15, "SQ"}, {19, "STATUS"}, {30, "OLD RESULT"}, {43, "NEW RESULT"}}),
      row_of({{2, "0100"}, {9, "3"}, {11, "001"}, {16, "1"}, {20, "9 > 9"}, {37, "100"}, {49, "-110"}}),
      row_of({{2, "0101"}, {9, "3"}, {11, "001"}, {16, "1"}, {20, "9 > 9"}, {37, "100"}, {49, "-110"}}),
      row_of({{2, "0111"}, {9, "3"}, {11, "001"}, {16, "1"}, {20, "9 > 9"}, {37, "-55"}, {51, "50"}}),
      "",
      row_of({{2, "0100"}, {8, "NET CHANGE"}, {49, "-210"}}),
      row_of({{2, "0101"}, {8, "NET CHANGE"}, {50, "210"}}),
      row_of({{2, "0111"}, {8, "NET CHANGE"}, {50, "105"}}),
  };
  const std::vector<std::string> rows = rows_at_accept_of(run.transcript, 1);
  EXPECT_EQ(std::vector<std::string>(rows.begin() + 6, rows.begin() + 6 + list.size()), list);
  EXPECT_EQ(rows[23], "Regrade Complete ... Enter to Continue");
  const std::vector<std::string> printed = office.printed();
  ASSERT_EQ(printed.size(), 1u);
  const std::string title = row_of({{6, "TALLYBOOK"}, {31, "REGRADE"}, {58, "FOR:"}, {63, "26/12/21"}});
  std::string expected_job = title + "\n\n" + list[0] + "\n\n";
  for (std::size_t i = 1; i < list.size(); ++i) expected_job += list[i] + "\n";
  EXPECT_EQ(printed[0], expected_job + "\f\n");
}

TEST_F(CorrectedTotal, ASecondRegradeWithNothingCorrectedChangesNothing) {
  correct(office, '3', 2, line::final_score, 20);
  ASSERT_FALSE(regrade(office).script_ended);
  const auto accounts = records_of(office.office(), kCustFileKind);
  const auto lines = records_of(office.office(), kLineFileKind);
  const std::size_t rows_before = journal_rows(office.office()).size();

  auto again = regrade(office);
  ASSERT_FALSE(again.script_ended);
  EXPECT_EQ(rows_at_accept_of(again.transcript, 1)[23], "No Result Changed ... Enter to Continue");
  EXPECT_EQ(records_of(office.office(), kCustFileKind), accounts);
  EXPECT_EQ(records_of(office.office(), kLineFileKind), lines);
  EXPECT_EQ(journal_rows(office.office()).size(), rows_before) << "nothing regraded, nothing journaled";
  EXPECT_EQ(office.printed().size(), 1u) << "no second print job";
}

TEST_F(CorrectedTotal, ACorrectionBackRestoresTheFirstResults) {
  correct(office, '3', 2, line::final_score, 20);
  ASSERT_FALSE(regrade(office).script_ended);
  correct(office, '3', 2, line::final_score, 24);
  ASSERT_FALSE(regrade(office).script_ended);
  EXPECT_EQ(master_of(office, 100).get(cust::balance), 1100);
  EXPECT_EQ(master_of(office, 101).get(cust::balance), -100);
  EXPECT_EQ(master_of(office, 111).get(cust::balance), 445);
  EXPECT_EQ(office.cust(under.get(cust::cust_key)).get(cust::result_amount), -55);
  EXPECT_EQ(run_total(office, '3', line::kTotalResult), 45);
}

TEST_F(CorrectedTotal, APurgedDateIsRefusedAndNothingChanges) {
  auto purge = office.run([](Platform& p) {
    CustFile accounts(p.office);
    review::purge_wagers(p, accounts, kRunDate);
  }, {});
  correct(office, '3', 2, line::final_score, 20);
  const auto accounts = records_of(office.office(), kCustFileKind);
  const auto lines = records_of(office.office(), kLineFileKind);
  auto run = regrade(office);
  ASSERT_FALSE(run.script_ended);
  EXPECT_EQ(rows_at_accept_of(run.transcript, 1)[23], "Date Purged ... Its Wagers Cannot Be Regraded");
  EXPECT_EQ(records_of(office.office(), kCustFileKind), accounts);
  EXPECT_EQ(records_of(office.office(), kLineFileKind), lines);
}

// Baseball game 001 (visitor, listed pitcher 11) at 002 (home, 12) ends 5-3. The visitor is
// backed at +130 to risk 100 on its listed pitcher (SLV), on action (SAC) and at home's
// listed pitcher (SLH, the home team's own pitcher is no condition of the visitor).
TEST(RegradeBaseball, ACorrectedPitcherMakesAListedPitcherWagerNoAction) {
  TestOffice office;
  open_office(office);
  office.put(account(100, 1000));
  add_game(office, '6', 1, 5, 3, {11, 12});
  const CustRecord listed = baseball_side({.acct_no = 100}, 1, "SLV", 130, 0, 100, {.odd = 11});
  const CustRecord action = baseball_side({.acct_no = 100, .seq = 2}, 1, "SAC", 130, 0, 100);
  const CustRecord home = baseball_side({.acct_no = 100, .seq = 3}, 1, "SLH", 130, 0, 100, {.even = 12});
  for (const CustRecord& w : {listed, action, home}) office.put(w);
  settle_date(office);
  ASSERT_EQ(master_of(office, 100).get(cust::balance), 1000 + 3 * 130);
  ASSERT_EQ(run_total(office, '6', line::kStraightWagered), 300);
  correct(office, '6', 1, line::pitcher_no, 13);  // the visitor started another pitcher

  auto run = regrade(office);
  ASSERT_FALSE(run.script_ended);
  EXPECT_EQ(office.cust(listed.get(cust::cust_key)).get(cust::result_amount), 0) << "no action";
  EXPECT_EQ(office.cust(action.get(cust::cust_key)).get(cust::result_amount), 130);
  EXPECT_EQ(office.cust(home.get(cust::cust_key)).get(cust::result_amount), 130);
  EXPECT_EQ(master_of(office, 100).get(cust::balance), 1000 + 2 * 130);
  EXPECT_EQ(run_total(office, '6', line::kStraightWagered), 200) << "a wager with no action is counted nowhere";
  EXPECT_EQ(run_total(office, '6', line::kStraightResult), 260);
  const std::vector<std::string> rows = rows_at_accept_of(run.transcript, 1);
  EXPECT_EQ(rows[7], row_of({{2, "0100"}, {9, "6"}, {11, "001"}, {16, "1"}, {20, "9 > 9"}, {37, "130"}, {52, "0"}}));
  EXPECT_EQ(rows[8], "") << "only the listed-pitcher wager changed";
}

// A 3-team football parlay of 30 at 10.0/60 wins +180; its third game corrected to a tie
// lowers it to the 2-team odds, 10.0/26: +78 (30 x 26 / 10).
TEST(RegradeParlay, ALegCorrectedFromAWinToATieReducesIt) {
  TestOffice office;
  open_office(office);
  office.put(account(111, 0));
  add_game(office, '3', 1, 24, 20);
  add_game(office, '3', 3, 24, 20);
  add_game(office, '3', 5, 24, 20);
  const CustRecord wager = parlay({.acct_no = 111}, {'3', 1, '0', -35}, {{'3', 3, '0', -35}, {'3', 5, '0', -30}}, 30,
                                  100, 60);
  office.put(wager);
  settle_date(office);
  ASSERT_EQ(office.cust(wager.get(cust::cust_key)).get(cust::result_amount), 180);
  correct(office, '3', 6, line::final_score, 21);  // 005 wins by 3: -3.0 ties

  ASSERT_FALSE(regrade(office).script_ended);
  const CustRecord after = office.cust(wager.get(cust::cust_key));
  EXPECT_EQ(after.get(cust::result_amount), 78);
  EXPECT_EQ(after.get(cust::lay_odds), 100);
  EXPECT_EQ(after.get(cust::take_odds), 26) << "the lowered odds stored, as the run stores them";
  EXPECT_EQ(master_of(office, 111).get(cust::balance), 78);
  // Each of the three teams' sport took a third: wagered 10, result with D 180/3 = 60, now 78/3 = 26.
  EXPECT_EQ(run_total(office, '3', line::kParlayWagered), 30);
  EXPECT_EQ(run_total(office, '3', line::kParlayResult), 78);

  correct(office, '3', 6, line::final_score, 20);  // back to a win by 4
  ASSERT_FALSE(regrade(office).script_ended);
  const CustRecord restored = office.cust(wager.get(cust::cust_key));
  EXPECT_EQ(restored.get(cust::result_amount), 180);
  EXPECT_EQ(restored.get(cust::take_odds), 60) << "graded again from the wager as it was taken";
  EXPECT_EQ(master_of(office, 111).get(cust::balance), 180);
}

}  // namespace
}  // namespace tb::testing
