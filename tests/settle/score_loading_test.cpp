/*
 * Checks two stages of a settlement without the dialog: rebuilding the score file from the line
 * records of one date, and carrying graded wagers through net records into account balances. The
 * score tests fill a test office, call the rebuild and compare the returned count or the raw
 * records. The balance tests keep the order the stages need: prepare the net file, run the wager
 * pass, then post. When preparation fails, the pass is given a null gathering and the wager stays
 * unposted.
 */
#include <gtest/gtest.h>

#include "settle/balance_posting.h"
#include "settle/score_loading.h"
#include "settle/wager_pass.h"
#include "support/office_fixtures.h"

namespace tb::testing {
namespace {

// The loop ends at the first status that is not ok, so a read error would look like the end of the
// file and show up here as missing records.
std::vector<std::string> score_file(TestOffice& office) {
  ScoreFile scores(office.office());
  std::vector<std::string> records;
  ScoreRecord record;
  while (scores.read_next(record).is_ok()) records.emplace_back(record.bytes());
  return records;
}

TEST(ScoreLoading, OneRecordPerScoredGameOfTheRunDate) {
  TestOffice office;
  open_office(office);
  add_game(office, '3', 1, 24, 20);
  add_game(office, '3', 3, 0, 0);                     // not entered: skipped
  add_game(office, '3', 5, 0, 7);                     // one score is enough
  add_game(office, '3', 1, 30, 10, {}, "261222");     // another date
  add_game(office, '6', 1, 7, 3);                     // baseball: "0" + two digits
  LineRecord blank = team_line('4', kRunDate, 1, 0);  // spaces are not greater than "000"
  blank.put_raw(line::final_score, "   ");
  office.put(blank);
  LineRecord blank_opponent = team_line('4', kRunDate, 2, 0);
  blank_opponent.put_raw(line::final_score, "00 ");
  office.put(blank_opponent);
  office.put(team_line('7', kRunDate, 1, 4));  // the odd team is the last record: dropped

  LineFile lines(office.office());
  ScoreFile scores(office.office());
  // Four records are in the file but three are counted: the leading 1000000000 belongs to no game
  // added here. The others read as sport, odd team and two scores of three digits, so 3 001 024
  // 020 is game 001 of sport 3 at 24-20.
  EXPECT_EQ(settle::rebuild_score_file(lines, scores, kRunDate), 3);
  EXPECT_EQ(score_file(office), (std::vector<std::string>{"1000000000", "3001024020", "3005000007", "6001007003"}));
}

TEST(ScoreLoading, TheCountWrapsAt999) {
  TestOffice office;
  open_office(office);
  // The last odd number is 997. With both sports and the three games below, 499 + 499 + 3 = 1001,
  // which a three-digit count holds as 001.
  for (int odd = 1; odd < 999; odd += 2) add_game(office, '1', odd, 1, 0);  // 499 games
  for (int odd = 1; odd < 999; odd += 2) add_game(office, '2', odd, 1, 0);  // 499 more
  add_game(office, '3', 1, 1, 0);
  add_game(office, '3', 3, 1, 0);
  add_game(office, '3', 5, 1, 0);
  LineFile lines(office.office());
  ScoreFile scores(office.office());
  EXPECT_EQ(settle::rebuild_score_file(lines, scores, kRunDate), 1) << "1001 games written, counted 001";
}

TEST(BalanceUpdate, WithoutTheAnchorTheMastersAreMissing) {
  TestOffice office;
  office.put(account(1, 100));
  CustRecord graded = straight_bet({}, '3', 1, 0, 100);
  // A stored result and status 8 stand for a wager graded but not yet posted, so the pass can run
  // on an empty game book and odds table.
  graded.set(cust::result_amount, 100);
  graded.put_raw(cust::wager_status, "8");
  office.put(graded);
  CustFile accounts(office.office());
  NetFile nets(office.office());
  EXPECT_FALSE(settle::prepare_net_file(accounts, nets)) << "the masters are missing";
  Journal journal(office.office(), office.clock(), kClerk, "settle");
  settle::GradingNotes notes(journal, "grade", kRunDate, 0);
  settle::WagerPassResult pass = settle::run_wager_pass(accounts, settle::GameBook{}, OddsTable{}, kRunDate,
                                                        settle::DebitCredit::kDebit, nullptr, notes);
  EXPECT_FALSE(pass.anchor_found);
  EXPECT_EQ(office.cust(graded.get(cust::cust_key)).get(cust::wager_status), "8") << "left for a later run";
  EXPECT_EQ(office.cust(master_key(1)).get(cust::balance), 100);
}

TEST(BalanceUpdate, OneNetRecordPerAccountMetAndTheLastOne) {
  TestOffice office;
  office.put(anchor_record());
  office.put(account(1, 100));
  office.put(account(2, 100));
  CustRecord graded = straight_bet({.acct_no = 2}, '3', 1, 0, 100);
  graded.set(cust::result_amount, -110);
  graded.put_raw(cust::wager_status, "8");
  office.put(graded);
  CustFile accounts(office.office());
  NetFile nets(office.office());
  // The gathering writes into the file prepared here, so the test stops at once if this fails.
  ASSERT_TRUE(settle::prepare_net_file(accounts, nets));
  settle::BalanceUpdate update;
  settle::NetGathering gathering(nets, kRunDate, update);
  Journal journal(office.office(), office.clock(), kClerk, "settle");
  settle::GradingNotes notes(journal, "grade", kRunDate, 0);
  settle::WagerPassResult pass = settle::run_wager_pass(accounts, settle::GameBook{}, OddsTable{}, kRunDate,
                                                        settle::DebitCredit::kDebit, &gathering, notes);
  EXPECT_TRUE(pass.anchor_found);
  settle::post_net_results(accounts, nets, kRunDate, update, notes);
  EXPECT_EQ(update.this_run, -110);
  EXPECT_TRUE(update.beyond_fields.empty());
  EXPECT_EQ(office.cust(graded.get(cust::cust_key)).get(cust::wager_status), "9") << "gathered";
  // The opening 100 less the loss of 110.
  EXPECT_EQ(office.cust(master_key(2)).get(cust::balance), -10);
  // Posting worked on this same NetFile, so reading has to start again from the first record.
  nets.rewind();
  std::vector<std::string> records;
  NetRecord net;
  while (nets.read_next(net).is_ok()) records.emplace_back(net.bytes());
  // Four digits of account, a sign and six digits of amount. Account 1 has no wager and still gets
  // a zero record; 9999 closes the file.
  EXPECT_EQ(records, (std::vector<std::string>{"0001+000000", "0002-000110", "9999+000000"}));
}

}  // namespace
}  // namespace tb::testing
