// Another terminal works on the same record while the operator types over it: a settlement
// posting to the account being edited, the same account added twice, an account deleted
// while it is edited, wager entry counting action on a team whose score is being typed.
// The test acts while the ledger's accept waits, on its own connection to the office, so
// the other terminal's work falls exactly between the ledger's read and its write.
#include <gtest/gtest.h>

#include "common/storage/date_claim.h"
#include "ledger/ledger_run.h"
#include "settle/settle.h"
#include "support/office_fixtures.h"

namespace tb::testing {
namespace {

const std::string kRecordChanged = row_of({{1, "Record Changed"}, {16, "... Re-Enter"}});
const std::string kRecordDeleted = row_of({{1, "Record Deleted"}, {16, "... Re-Enter"}});
// The message text ends at column 27 (twelve characters from 16), which puts the one-character
// accept at 29, one blank further on.
const std::string kRetypeAt = "at 24,29 width 1";

std::string acct_at(int r) { return "at " + std::to_string(r) + ",14 width 4"; }
std::string name_at(int r) { return "at " + std::to_string(r) + ",22 width 10"; }
std::string balance_at(int r) { return "at " + std::to_string(r) + ",35 width 9"; }
std::string ytd_at(int r) { return "at " + std::to_string(r) + ",48 width 6"; }

auto ledger_on(std::string code, std::string mode, std::string sport = "1") {
  // Captures by value, because the program runs after this function has returned, and sometimes
  // from inside the accept hook of another run.
  return [=](Platform& p) { ledger::ledger(p, {code, std::string(kDate), sport, mode}); };
}
auto settle_on() {
  return [](Platform& p) { settle::settle(p, {"  ", std::string(kDate), " ", " "}); };
}

// Account 5 at 1,000 with a straight bet of the run date that wins +100 once settled.
void office_with_a_winning_bet(TestOffice& office, Amount balance = 1000) {
  open_office(office);
  // The 40 is the year-to-date amount before the posting, so 140 afterwards shows that the +100
  // went in once. The same 100 takes the default balance from 1,000 to 1,100.
  office.put(account(5, "SMITH", balance, 40, "261101"));
  office.put(straight_bet({.acct_no = 5}, '3', 1, -35, 100));
  add_game(office, '3', 1, 24, 20);
}

// Runs `elsewhere` at another terminal while accept `at` of the ledger waits.
std::function<void(int)> at_accept(int at, TestOffice& office, std::function<void(Platform&)> program,
                                   std::vector<std::string> script) {
  // The office is held by reference and must outlive the hook; program and script are copies. The
  // hook gets the number of the accept now waiting, counted from 1, and a number other than `at`
  // passes without effect. The other program runs inside this call, so the ledger gets its typed
  // answer after the other terminal's work is done.
  return [=, &office](int n) {
    if (n != at) return;
    auto other = office.run_elsewhere(program, script);
    EXPECT_FALSE(other.script_ended) << "the other terminal did not finish";
  };
}

// Accepts 1 to 4 take 5, NEWNAME, 2000 and Enter; the settlement has posted during accept 2, so
// the write is refused and accept 5 waits after the message. Row 7 is typed again in accepts 6 to
// 9, this time with the balance left alone, and accept 10 on row 8 shows that the entry went
// through.
TEST(AccountEditingWhileSettled, ThePostedBalanceSurvivesAndTheOperatorTypesAgain) {
  TestOffice office;
  office_with_a_winning_bet(office);
  // The settlement posts +100 while the operator types over the name and balance shown.
  auto run = office.run(ledger_on("09", "E"), {"5", "NEWNAME", "2000", "", "", "5", "NEWNAME", "", "", "9999"},
                        at_accept(2, office, settle_on(), full_run_script('D')));
  ASSERT_FALSE(run.script_ended);
  const std::vector<std::string> expected{acct_at(7), name_at(7), balance_at(7), ytd_at(7), kRetypeAt,
                                          acct_at(7), name_at(7), balance_at(7), ytd_at(7), acct_at(8)};
  EXPECT_EQ(accepts_of(run.transcript), expected);
  EXPECT_EQ(rows_at_accept_of(run.transcript, 5)[23], kRecordChanged);
  EXPECT_EQ(rows_at_accept_of(run.transcript, 7)[6], row_of({{17, "5"}, {22, "SMITH"}, {39, "1,100"}, {48, "   140"}}))
      << "typed again, the account shows what the settlement posted";
  CustRecord master = office.cust(master_key(5));
  // The raw field is a sign and six digits. A write of the first entry would leave +002000, a
  // write from the old copy +001000.
  EXPECT_EQ(master.raw(cust::balance), "+001100") << "the settlement's +100 is not overwritten";
  EXPECT_EQ(master.get(cust::ytd_amount), 140);
  EXPECT_EQ(master.get(cust::acct_name), "NEWNAME   ");
  EXPECT_EQ(master.raw(cust::last_activity), "+000100");
  EXPECT_EQ(master.raw(cust::as_of_date), kDate);
}

TEST(AccountEditingWhileSettled, NothingOfTheFirstEntryIsWritten) {
  TestOffice office;
  office_with_a_winning_bet(office);
  // The Enter after the message is the last answer, so the file is seen between the refusal and a
  // second entry. The typed figures match neither the old nor the posted ones: 7 against 40 and
  // 140, 2000 against 1,000 and 1,100.
  auto run = office.run(ledger_on("09", "E"), {"5", "NEWNAME", "2000", "7", ""},
                        at_accept(2, office, settle_on(), full_run_script('D')));
  EXPECT_TRUE(run.script_ended) << "the script ends at the next account number";
  CustRecord master = office.cust(master_key(5));
  EXPECT_EQ(master.get(cust::acct_name), "SMITH     ");
  EXPECT_EQ(master.raw(cust::balance), "+001100");
  EXPECT_EQ(master.get(cust::ytd_amount), 140);
}

struct OtherTerminalCase {
  const char* comment;
  std::string code, mode;
  std::vector<std::string> typed;
  int other_at;  // the ledger's accept during which the other terminal works
  std::string other_code, other_mode;
  std::vector<std::string> other_typed;
  std::vector<std::string> accepts;
  // Accept number, from 1, at which row 24 is read. In the add case the message stands while the
  // account number is awaited again; the edit and delete cases have an accept of their own for it.
  int message_at;
  std::string message;
  bool account_5_on_file;
  std::string name_on_file;  // of account 5 or 6, the one the case is about
  std::string balance_on_file;
};

TEST(AccountFunctionsAtTwoTerminals, AWriteThatDidNotHappenIsNeverShownAsDone) {
  const std::string exists = row_of({{1, "Account Exists"}, {16, "... Use Edit"}});
  // The other terminal works during accept 2: the account number has been taken, and the name or
  // the answer to the deletion is still awaited. In the last case the Y arrives after the balance
  // went from 1,000 to 1,500, so it agreed to figures no longer on file.
  const OtherTerminalCase cases[] = {
      {"the same new account added at the other terminal first: refused, the other one stays",
       "08", " ", {"6", "MINE", "300", "", "9999"}, 2,
       "08", " ", {"6", "OTHER", "100", "", "9999"},
       {acct_at(7), name_at(7), balance_at(7), ytd_at(7), acct_at(7)}, 5, exists, true, "OTHER", "+000100"},
      {"an account deleted while edited: refused, nothing written back",
       "09", "E", {"5", "NEW", "", "", "", "9999"}, 2,
       "09", "D", {"5", "Y", "", "9999"},
       {acct_at(7), name_at(7), balance_at(7), ytd_at(7), kRetypeAt, acct_at(7)}, 5, kRecordDeleted, false, "", ""},
      {"a deletion agreed to while the other terminal changed the balance: nothing deleted",
       "09", "D", {"5", "Y", "", "9999"}, 2,
       "09", "E", {"5", "", "1500", "", "9999"},
       {acct_at(7), "at 24,49 width 1", kRetypeAt, acct_at(7)}, 3, kRecordChanged, true, "SMITH", "+001500"},
  };
  for (const auto& c : cases) {
    TestOffice office;
    open_office(office);
    office.put(account(5, "SMITH", 1000, 40, "261101"));
    auto run = office.run(ledger_on(c.code, c.mode), c.typed,
                          at_accept(c.other_at, office, ledger_on(c.other_code, c.other_mode), c.other_typed));
    EXPECT_FALSE(run.script_ended) << c.comment;
    EXPECT_EQ(accepts_of(run.transcript), c.accepts) << c.comment;
    EXPECT_EQ(rows_at_accept_of(run.transcript, c.message_at)[23], c.message) << c.comment;
    EXPECT_EQ(office.has_cust(master_key(5)), c.account_5_on_file) << c.comment;
    if (c.name_on_file.empty()) continue;
    CustRecord master = office.cust(master_key(c.code == "08" ? 6 : 5));
    // Names are stored padded to ten characters, so just the leading part is compared.
    EXPECT_EQ(master.get(cust::acct_name).substr(0, c.name_on_file.size()), c.name_on_file) << c.comment;
    EXPECT_EQ(master.raw(cust::balance), c.balance_on_file) << c.comment;
  }
}

// What wager entry does to a team record while its score is typed: more action counted.
void count_action(TestOffice& office, std::string_view key) {
  // A second Office on the same database file has its own connection, so the change goes in as
  // another terminal's would, not through the one the ledger uses.
  Office elsewhere = Office::open(office.db_path());
  LineFile lines(elsewhere);
  LineRecord record;
  ASSERT_TRUE(lines.read(key, record).is_ok());
  // 5500 is a mark the test looks for: a ledger that wrote back the whole record as it had read it
  // earlier would wipe it out.
  record.set(line::straight_handle, 5500);
  ASSERT_TRUE(lines.rewrite(record).is_ok());
}

void remove_team(TestOffice& office, std::string_view key) {
  Office elsewhere = Office::open(office.db_path());
  LineFile lines(elsewhere);
  ASSERT_TRUE(lines.erase(key).is_ok());
}

TEST(ScoreEntryAtTwoTerminals, OnlyTheScoreIsWrittenIntoTheRecordAsItIsNow) {
  const std::string odd = line_key(Sport('1'), kDate, 101), even = line_key(Sport('1'), kDate, 102);
  // Accept 1 the dialog's date, 2 the team number, 3 the odd team's score, 4 the even one's.
  TestOffice busy;
  put_games(busy, '1', 101, 1);
  // The change falls in the accept that waits for the score of the same team: team 101 at accept
  // 3, before 98 is stored, and team 102 at accept 4, before 105 is stored.
  auto counted = busy.run(ledger_on("06", " "), {"Y", "101", "98", "105", "999"}, [&](int n) {
    if (n == 3) count_action(busy, odd);
    if (n == 4) count_action(busy, even);
  });
  ASSERT_FALSE(counted.script_ended);
  for (const auto& key : {odd, even}) {
    LineRecord record = busy.line(key);
    EXPECT_EQ(record.get(line::straight_handle), 5500) << "the action counted meanwhile stays";
  }
  EXPECT_EQ(busy.line(odd).get(line::final_score), 98);
  EXPECT_EQ(busy.line(even).get(line::final_score), 105);
}

TEST(ScoreEntryAtTwoTerminals, ATeamGoneMeanwhileIsRefusedAndNothingIsWritten) {
  TestOffice office;
  put_games(office, '1', 101, 2);
  const std::string gone = line_key(Sport('1'), kDate, 101);
  auto run = office.run(ledger_on("06", " "), {"Y", "101", "98", "103", "7", "3", "999"}, [&](int n) {
    // Team 101 is accepted while it is on file and goes missing as its score is awaited, so 98 has
    // no record to go to. Accept 4 is back at the team number on row 9, where 103 starts a normal
    // game with 7 and 3.
    if (n == 3) remove_team(office, gone);
  });
  ASSERT_FALSE(run.script_ended);
  const std::vector<std::string> expected{"at 10,23 width 1", "at 9,10 width 3",  "at 9,35 width 3",
                                          "at 9,10 width 3",  "at 9,35 width 3", "at 10,35 width 3",
                                          "at 12,10 width 3"};
  EXPECT_EQ(accepts_of(run.transcript), expected);
  EXPECT_EQ(rows_at_accept_of(run.transcript, 4)[23], "Invalid Team # ... Re-Enter");
  EXPECT_EQ(office.line(line_key(Sport('1'), kDate, 103)).get(line::final_score), 7);
  EXPECT_EQ(office.line(line_key(Sport('1'), kDate, 104)).get(line::final_score), 3);
}

TEST(ScoreEntryAtTwoTerminals, ADateBeingSettledIsNotEntered) {
  TestOffice office;
  put_games(office, '1', 101, 1);
  // A named local stays in scope to the end of the test, so the claim stands through the three
  // runs below.
  const DateClaim settling(office.office(), DateWork::kSettlement, kDate);
  auto run = run_ledger(office, "06", "1", " ", {"Y", ""});
  ASSERT_FALSE(run.script_ended);
  const std::vector<std::string> expected{"at 10,23 width 1", "at 24,50 width 1"};
  EXPECT_EQ(accepts_of(run.transcript), expected) << "told, then the function ends";
  EXPECT_EQ(rows_at_accept_of(run.transcript, 2)[23],
            row_of({{1, "This Date Is Being Settled"}, {28, "... Enter to Continue"}}));
  auto baseball = run_ledger(office, "06", "6", " ", {"Y", ""});
  EXPECT_EQ(accepts_of(baseball.transcript), expected) << "the baseball form too";
  auto other_date = run_ledger(office, "06", "1", " ", {"Y", "999"}, "261222");
  EXPECT_EQ(accepts_of(other_date.transcript), (std::vector<std::string>{"at 10,23 width 1", "at 9,10 width 3"}))
      << "another date is entered as ever";
}

TEST(SettlementAtTwoTerminals, ADateWithScoresOrWagersBeingEnteredIsNotSettled) {
  struct Case {
    DateWork open;
    std::string message;
    const char* comment;
  };
  const Case cases[] = {
      {DateWork::kScoreEntry, row_of({{1, "Scores Being Entered For This Date"}, {36, "... Enter to Continue"}}),
       "score entry open"},
      {DateWork::kWagerEntry, row_of({{1, "Wagers Being Entered For This Date"}, {36, "... Enter to Continue"}}),
       "wager entry open"},
      {DateWork::kSettlement, row_of({{1, "This Date Is Being Settled"}, {28, "... Enter to Continue"}}),
       "another settlement of the date"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.comment);
    TestOffice office;
    office_with_a_winning_bet(office);
    // Declared after the office, so it is destroyed first and never outlives the office it was
    // made on.
    const DateClaim open(office.office(), c.open, kDate);
    auto run = office.run(settle_on(), full_run_script('D'));
    EXPECT_FALSE(run.script_ended) << c.comment;
    auto accepts = accepts_of(run.transcript);
    // The list counts from 0 and rows_at_accept_of from 1, so accepts[4] is the fifth accept and 6
    // the last one. The refusal therefore comes after the go-ahead, not when the dialog opens.
    ASSERT_EQ(accepts.size(), 6u) << c.comment;
    EXPECT_EQ(accepts[4], "at 13,46 width 1") << c.comment << ": the dialog's go-ahead";
    EXPECT_EQ(rows_at_accept_of(run.transcript, 6)[23], c.message) << c.comment;
    // Balance and wager status are checked together, so a posting without a marked wager, or the
    // reverse, would show.
    EXPECT_EQ(office.cust(master_key(5)).get(cust::balance), 1000) << c.comment;
    EXPECT_EQ(office.cust(wager_key(5, kDate, Sport('3'), 1, 1)).get(cust::wager_status), "0") << c.comment;
  }
}

}  // namespace
}  // namespace tb::testing
