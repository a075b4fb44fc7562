// A wager cancelled by its key: shown in the recap's form and confirmed, every share its
// writing counted taken back (and nothing of another wager on the same teams), the record
// kept as cancelled and never graded; and the wagers that are not cancelled, and why.
#include <gtest/gtest.h>

#include "common/storage/unit_of_work.h"
#include "settle/settle.h"
#include "support/journal_rows.h"
#include "support/office_fixtures.h"
#include "support/scripted_keys.h"
#include "support/wager_entry.h"
#include "wagers/wagers.h"

namespace tb::testing {
namespace {

// The script answers the prompts in order: account, sport, team and sequence digit pick the wager,
// the fifth answer confirms it, and 9999 at the account prompt leaves. Each run gets its own
// parameters.
TestOffice::Run cancel(TestOffice& office, const std::vector<std::string>& script) {
  return office.run(
      [](Platform& p) {
        CallParameters params{"C", std::string(kEntryDate), "1", ""};
        wagers::program().call(p, params);
      },
      script);
}

LineRecord team_of(TestOffice& office, char sport, int team_no) {
  return office.line(line_key(Sport(sport), kEntryDate, team_no));
}

// 1001: a parlay of 300 on LAKERS -4.5, over 44.5 in JETS-PATRIOTS and KNICKS +2 (100 a
// team); 1002: 100 on LAKERS -4.5.
class CancelWager : public ::testing::Test {
 protected:
  // The wagers are typed through wager entry rather than put on file, because a wager whose taking
  // was not journalled is refused, as 1004's is below. Going through entry also counts the shares
  // that the cancel has to take back.
  void SetUp() override {
    open_entry_office(office);
    std::string sport = "1";
    auto run = run_wagers(office,
                          day_of_visits({{1001, {parlay({{'1', 501, '0'}, {'3', 102, '1'}, {'1', 503, '0'}}, 300)}},
                                         {1002, {straight('1', 501, 100)}}}),
                          sport);
    ASSERT_FALSE(run.script_ended);
  }
  // The parlay is filed under its first leg, 501, so legs 102 and 503 do not appear in its key.
  // 1002's bet on the same team also has digit 1, since the digits run separately for each
  // account.
  std::string parlay_key = wager_key(1001, kEntryDate, Sport('1'), 501, 1);
  TestOffice office;
};

TEST_F(CancelWager, ACancelledParlayTakesBackEveryLegsShareAndIsNeverGraded) {
  ASSERT_EQ(team_of(office, '1', 501).get(line::slot_line_action(1)), 200) << "the share and the straight stake";
  const CustRecord taken = office.cust(parlay_key);
  auto run = cancel(office, {"1001", "1", "501", "1", "Y", "", "9999"});
  ASSERT_FALSE(run.script_ended);
  const std::vector<std::string> confirm = rows_at_accept_of(run.transcript, 5);
  EXPECT_EQ(confirm[7], row_of({{2, "Account #"}, {13, "1001"}, {20, "ACCT1001"}}));
  EXPECT_EQ(confirm[12], row_of({{3, "1"}, {9, "501"}, {16, "LAKERS"}, {28, "PAR"}, {37, "300"}, {43, "3"},
                                 {54, "- 4.5"}, {69, "10:30"}}))
      << "the wager in the recap's form";
  EXPECT_EQ(confirm[13], row_of({{3, "3"}, {9, "102"}, {16, "PATRIOT"}, {48, "OV"}, {62, " 44.5"}}));
  EXPECT_EQ(confirm[14], row_of({{3, "1"}, {9, "503"}, {16, "KNICKS"}, {54, "+ 2.0"}}));
  EXPECT_EQ(confirm[23], "Cancel This Wager ?  (Y/N)");
  EXPECT_EQ(rows_at_accept_of(run.transcript, 6)[23], "Wager Cancelled ... Enter to Continue");

  // The counters to undo differ by leg: a side leg was counted in the parlay handle and the line
  // action, the over leg in the parlay handle, the total handle and the over action. LAKERS' 200
  // therefore drops by 300 / 3 = 100, leaving 1002's 100.
  const LineRecord lakers = team_of(office, '1', 501), patriots = team_of(office, '3', 102),
                   knicks = team_of(office, '1', 503);
  EXPECT_EQ(lakers.get(line::slot_line_action(1)), 100) << "1002's straight stake stays";
  EXPECT_EQ(lakers.get(line::straight_handle), 100);
  EXPECT_EQ(lakers.get(line::parlay_handle), 0);
  EXPECT_EQ(patriots.get(line::parlay_handle), 0);
  EXPECT_EQ(patriots.get(line::total_handle), 0);
  EXPECT_EQ(patriots.get(line::slot_total_action(1)), 0);
  EXPECT_EQ(knicks.get(line::parlay_handle), 0);
  EXPECT_EQ(knicks.get(line::slot_line_action(1)), 0);
  // The expected record is the copy from before the cancel with the status alone changed, so a
  // change to any other field fails the comparison.
  CustRecord cancelled = taken;
  cancelled.put_raw(cust::wager_status, "C");
  EXPECT_EQ(office.cust(parlay_key), cancelled) << "the record kept, its status cancelled";

  // Every game won by its odd team, then the date settled: the parlay is no wager.
  for (auto [sport, odd] : {std::pair{'1', 501}, {'1', 503}, {'3', 101}}) {
    UnitOfWork unit(office.office());
    LineFile lines(office.office());
    LineRecord winner = team_of(office, sport, odd), loser = team_of(office, sport, odd + 1);
    // At 110 to 90 every leg of the parlay would win: LAKERS by 20 against -4.5, 200 points over
    // 44.5, and KNICKS by 20 with +2. If settlement still graded the parlay, 1001's balance would
    // move from 0.
    winner.set(line::final_score, 110);
    loser.set(line::final_score, 90);
    ASSERT_TRUE(lines.rewrite(winner).is_ok() && lines.rewrite(loser).is_ok());
    unit.commit();
  }
  auto settled = office.run([](Platform& p) { settle::settle(p, {"  ", std::string(kEntryDate), " ", " "}); },
                            full_run_script('D'));
  ASSERT_FALSE(settled.script_ended);
  EXPECT_EQ(office.cust(parlay_key), cancelled) << "never graded";
  EXPECT_EQ(office.cust(master_key(1001)).get(cust::balance), 0);
  EXPECT_EQ(office.cust(master_key(1002)).get(cust::balance), 100) << "the straight bet graded as ever";
  EXPECT_EQ(office.line(control_key(Sport('1'))).get(line::run_totals(line::kParlayWagered)), 0);
}

TEST_F(CancelWager, AnsweredNoNothingChanges) {
  // The journal rows are counted as well as the records, so a run that left both files equal but
  // added a row would still fail.
  const auto accounts = records_of(office.office(), kCustFileKind);
  const auto lines = records_of(office.office(), kLineFileKind);
  const std::size_t rows = journal_rows(office.office()).size();
  // No empty answer follows N, as there is no message to acknowledge and the next prompt takes the
  // 9999.
  ASSERT_FALSE(cancel(office, {"1001", "1", "501", "1", "N", "9999"}).script_ended);
  EXPECT_EQ(records_of(office.office(), kCustFileKind), accounts);
  EXPECT_EQ(records_of(office.office(), kLineFileKind), lines);
  EXPECT_EQ(journal_rows(office.office()).size(), rows);
}

TEST_F(CancelWager, TheWagersThatAreNotCancelledAndWhy) {
  // 1003 was graded; 1004's wager was put on file without wager entry (an office's wager
  // from before its journal).
  office.put(with_status(straight_bet({.acct_no = 1003, .date = kEntryDate}, '1', 501, -45, 100), '9', 100));
  office.put(straight_bet({.acct_no = 1004, .date = kEntryDate}, '1', 501, -45, 100));
  // The fixture's parlay is cancelled first so that the first case meets a wager already
  // cancelled. The snapshots come after it, because this cancel does change both files.
  ASSERT_FALSE(cancel(office, {"1001", "1", "501", "1", "Y", "", "9999"}).script_ended);
  const auto accounts = records_of(office.office(), kCustFileKind);
  const auto lines = records_of(office.office(), kLineFileKind);
  struct Case {
    std::vector<std::string> typed;
    std::string told;
  };
  const Case cases[] = {
      {{"1001", "1", "501", "1", "Y"}, "Wager Not Open ... Not Cancelled"},  // cancelled already
      {{"1003", "1", "501", "1", "Y"}, "Wager Graded ... Regrade Its Date Instead"},
      {{"1004", "1", "501", "1", "Y"}, "Wager Taken Before The Journal ... Not Cancelled"},
      {{"1002", "1", "501", "2"}, "No Such Wager ... Re-Enter"},
      {{"9998"}, "No Such Account ... Re-Enter"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> script = c.typed;
    script.insert(script.end(), {"", "9999"});
    auto run = cancel(office, script);
    ASSERT_FALSE(run.script_ended) << c.told;
    // The message stands on the screen at the prompt after the last answer typed: the sixth for
    // the cases that go as far as Y, the fifth for an unknown wager and the second for an unknown
    // account.
    EXPECT_EQ(rows_at_accept_of(run.transcript, int(c.typed.size()) + 1)[23], c.told);
  }
  EXPECT_EQ(records_of(office.office(), kCustFileKind), accounts);
  EXPECT_EQ(records_of(office.office(), kLineFileKind), lines);
}

}  // namespace
}  // namespace tb::testing
