// Every unit of work commits whole or not at all, shown in this process: the office's engine
// stands behind the fault seam, which fails one write of the unit as a full disk would, each
// write in turn and the commit last. After each failure the office's files are exactly as
// they were before the unit (every record of every file), and the failure has ended the
// program on its way to the command line, which reports it (standard error, status 2): the
// program never went on to the next thing it asks, as it does once the unit is done.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/records/office_files.h"
#include "ledger/ledger.h"
#include "review/review.h"
#include "settle/settle.h"
#include "setup/setup.h"
#include "support/failing_engine.h"
#include "support/office_fixtures.h"
#include "support/scripted_keys.h"
#include "support/record_builders.h"
#include "support/wager_entry.h"
#include "wagers/wagers.h"

namespace tb::testing {
namespace {

using Program = std::function<void(Platform&)>;

Program ledger_call(std::string code, std::string mode) {
  return [=](Platform& p) { ledger::ledger(p, {code, std::string(kRunDate), "1", mode}); };
}

Program wagers_call() {
  return [](Platform& p) {
    CallParameters params{"  ", std::string(kEntryDate), "1", ""};
    wagers::take_wagers(p, params);
  };
}

Program settle_call() {
  return [](Platform& p) { settle::settle(p, {"  ", std::string(kRunDate), " ", " "}); };
}

Program setup_call() {
  return [](Platform& p) {
    setup::SetupState state;
    setup::setup(p, state, "14", std::string(kEntryDate), " ");
  };
}

Program purge_call() {
  return [](Platform& p) { review::review(p, {"  ", "261215", "3", "C"}); };
}

// Games 101/102 and 103/104 of sport 1 on the run date.
void two_games(TestOffice& office) {
  for (int team_no = 101; team_no <= 104; ++team_no) office.put(team('1', team_no, "TEAM" + std::to_string(team_no)));
}

// Account 0005 with three wagers of the run date, and 0004 and 0006 beside it.
void accounts_with_wagers(TestOffice& office) {
  office.put(anchor_record());
  for (int acct_no : {4, 5, 6}) office.put(account(acct_no, "ACCT", 0));
  for (int seq : {1, 2}) office.put(straight_bet({.acct_no = 5, .seq = seq}, '1', 101, 0, 50));
  office.put(straight_bet({.acct_no = 5}, '1', 103, 0, 50));
  office.put(straight_bet({.acct_no = 4}, '1', 101, 0, 50));
}

// The run date's game 001/002 of football (24-20): 0001 wins 100 on 001 -3.5, 0002 loses
// 110 on 002 +3.5, the layoff account 0110 wins 100 on 001.
void a_day_to_settle(TestOffice& office) {
  open_office(office);
  add_game(office, '3', 1, 24, 20);
  for (int acct_no : {1, 2, 110}) office.put(account(acct_no, 1000));
  office.put(straight_bet({.acct_no = 1}, '3', 1, -35, 100));
  office.put(straight_bet({.acct_no = 2}, '3', 2, +35, 100));
  office.put(straight_bet({.acct_no = 110}, '3', 1, -35, 100));
}

// Accounts 0001 and 0002, each with wagers of 26/12/01 to 26/12/03 (purged on 26/12/15)
// and one of 26/12/20 (kept).
void wagers_to_purge(TestOffice& office) {
  office.put(anchor_record());
  for (int acct_no : {1, 2}) {
    office.put(account(acct_no, 1000));
    for (const char* date : {"261201", "261202", "261203", "261220"})
      office.put(straight_bet({.acct_no = acct_no, .date = date}, '3', 1, -35, 100));
  }
}

// Roster 05 (pitchers 061 to 075, P61 to P75) of the Reds, with the control records.
void roster_five(TestOffice& office) {
  open_office(office);
  for (int n = 61; n <= 75; ++n) {
    PitcherRecord record = pitcher(n, "P" + std::to_string(n));
    record.set(pitcher::team_name, "REDS");
    office.put(record);
  }
}

// SETUP ODDS 7, the baseball options, Edit Roster of the National League's roster 05 with
// the names of pitchers 061 on typed (the rest kept), "Enter to Continue", and out.
std::vector<std::string> edit_roster_five(std::vector<std::string> names) {
  std::vector<std::string> script{"7", "2", "3", "1", "5"};
  names.resize(15);
  script.insert(script.end(), names.begin(), names.end());
  script.insert(script.end(), {"", "9"});
  return script;
}

struct UnitCase {
  const char* comment;
  std::function<void(TestOffice&)> fill;
  Program program;
  std::vector<std::string> script;
  // The outermost unit of the call whose writes are failed; 0: every unit of the call, so
  // that a unit split in two shows as what the first half leaves behind.
  int unit;
  // Typed first on a filled office to bring it to where the unit begins; none: the filled
  // office is there.
  std::vector<std::string> before_script;
  // The records the unit adds, changes or removes when nothing fails, as "FILE key".
  std::vector<std::string> changed;
};

// What a run on the office behind the seam did.
struct SeamRun {
  TestOffice::Run run;
  int writes = 0;
  bool failed = false;
  int accepts = 0;                   // accepts the program reached
  std::vector<int> units_at_accept;  // the outermost units begun when each accept came
  std::vector<std::vector<std::string>> after;

  // The first accept once the chosen unit (for every unit: the last) had begun, and so was done.
  int first_accept_after(int unit) const {
    const int last = unit > 0 ? unit : units_at_accept.empty() ? 1 : units_at_accept.back();
    for (std::size_t i = 0; i < units_at_accept.size(); ++i)
      if (units_at_accept[i] >= last) return int(i) + 1;
    return 0;
  }
};

SeamRun run_behind_seam(const UnitCase& c, int failing_write) {
  TestOffice office;
  c.fill(office);
  SeamRun result;
  {
    FailingEngine* seam = nullptr;
    Office failing = FailingEngine::office(office.db_path(), c.unit, failing_write, seam);
    result.run = office.run_on(failing, c.program, c.script, [&](int accept) {
      result.accepts = accept;
      result.units_at_accept.push_back(seam->units_begun());
    });
    result.writes = seam->writes_in_unit();
    result.failed = seam->failed();
  }
  result.after = every_record(office.office());
  return result;
}

std::vector<std::vector<std::string>> before_unit(const UnitCase& c) {
  TestOffice office;
  c.fill(office);
  if (!c.before_script.empty()) {
    TestOffice::Run run = office.run(c.program, c.before_script);
    EXPECT_FALSE(run.script_ended) << c.comment << ": the office never came to where the unit begins";
  }
  return every_record(office.office());
}

// The records that differ between two states of the office, as "FILE key" (the sequential
// file's by their place, from 1), in file and key order.
std::vector<std::string> differences(const std::vector<std::vector<std::string>>& before,
                                     const std::vector<std::vector<std::string>>& after) {
  std::vector<std::string> found;
  for (std::size_t f = 0; f < kOfficeFiles.size(); ++f) {
    const FileKind& kind = *kOfficeFiles[f];
    std::map<std::string, std::string> was, is;
    for (std::size_t i = 0; i < before[f].size(); ++i)
      was[kind.key_length ? before[f][i].substr(0, kind.key_length) : std::to_string(i + 1)] = before[f][i];
    for (std::size_t i = 0; i < after[f].size(); ++i)
      is[kind.key_length ? after[f][i].substr(0, kind.key_length) : std::to_string(i + 1)] = after[f][i];
    std::set<std::string> keys;
    for (const auto& [key, record] : was) keys.insert(key);
    for (const auto& [key, record] : is) keys.insert(key);
    for (const auto& key : keys)
      if (was[key] != is[key]) found.push_back(std::string(kind.name) + " " + key);
  }
  return found;
}

// The unit done whole changes what its case says; each of its writes failed in turn (the
// commit last) leaves every record as it was, and the failure ends the program before it
// asks what it asks once the unit is done.
void expect_whole_or_nothing(const UnitCase& c) {
  const auto before = before_unit(c);
  const SeamRun whole = run_behind_seam(c, 0);
  ASSERT_TRUE(whole.run.storage_failure.empty()) << c.comment << ": " << whole.run.storage_failure;
  ASSERT_FALSE(whole.run.script_ended) << c.comment;
  ASSERT_EQ(differences(before, whole.after), c.changed) << c.comment << ": the unit done whole";
  ASSERT_GE(whole.writes, 2) << c.comment << ": a write and the commit at least";
  const int next_question = whole.first_accept_after(c.unit);
  ASSERT_GT(next_question, 0) << c.comment << ": the program asks something once the unit is done";
  for (int write = 1; write <= whole.writes; ++write) {
    const SeamRun failed = run_behind_seam(c, write);
    const std::string where = std::string(c.comment) + ", write " + std::to_string(write) + " of " +
                              std::to_string(whole.writes) + " failing";
    EXPECT_TRUE(failed.failed) << where << ": the write was never reached";
    EXPECT_NE(failed.run.storage_failure.find("the fault seam's write " + std::to_string(write)), std::string::npos)
        << where << ": the failure did not end the program (" << failed.run.storage_failure << ")";
    EXPECT_FALSE(failed.run.script_ended) << where << ": the program went on as if the unit were done";
    EXPECT_LT(failed.accepts, next_question) << where << ": the program went on to its next question";
    EXPECT_EQ(differences(before, failed.after), std::vector<std::string>{})
        << where << ": the files are not as they were before the unit";
  }
}

TEST(FailedWrite, EachUnitLeavesTheFilesAsBeforeAndTheFailureEndsTheProgram) {
  const UnitCase cases[] = {
      // Team 101's score typed (the call's first unit; team 102's is the next): the rewrite
      // of 101. What the call leaves when nothing fails has both.
      {"a final score", two_games, ledger_call("06", " "), {"Y", "101", "98", "105", "999"}, 1, {},
       {"LINEFILE 1261221101", "LINEFILE 1261221102", "JOURNAL 0000000001", "JOURNAL 0000000002"}},  // a journal row each score
      // The account typed and added: its write and the commit.
      {"an account added", [](TestOffice& o) { o.put(anchor_record()); }, ledger_call("08", " "),
       {"7", "SMITH", "-1234", "-12", "9999"}, 0, {}, {"CUSTFILE 000700000000000", "JOURNAL 0000000001"}},
      // The name and balance of 0005 typed over: the master read again and rewritten.
      {"an account edited", accounts_with_wagers, ledger_call("09", " "), {"5", "NEWNAME", "-50", "", "9999"}, 0, {},
       {"CUSTFILE 000500000000000", "JOURNAL 0000000001"}},
      // The master and its three wagers deleted, 0004 and 0006 and their wagers kept.
      {"an account deleted", accounts_with_wagers, ledger_call("09", "D"), {"5", "", "9999"}, 0, {},
       {"CUSTFILE 000500000000000", "CUSTFILE 000526122111011", "CUSTFILE 000526122111012",
        "CUSTFILE 000526122111031", "JOURNAL 0000000001"}},  // one row: the master with its wagers
      // The wager with the counters of its team.
      {"a straight bet", [](TestOffice& o) { open_entry_office(o); }, wagers_call(),
       one_visit(1001, {straight('1', 501, 100)}), 0, {}, {"LINEFILE 1261221501", "CUSTFILE 100126122115011",
       "JOURNAL 0000000001", "JOURNAL 0000000002"}},  // the wager's row and its team's
      // After the scores are loaded (unit 1, kept): football's totals, each account's balance
      // and wager, each account's net of the day and the day's total (9999).
      {"a settlement run", a_day_to_settle, settle_call(), full_run_script(), 2, {"D", "", "", "", "Y", "Y", "C"},
       {"LINEFILE 3000000000", "CUSTFILE 000100000000000", "CUSTFILE 000126122130011", "CUSTFILE 000200000000000",
        "CUSTFILE 000226122130021", "CUSTFILE 011000000000000", "CUSTFILE 011026122130011", "CXTNFILE 0001",
        "CXTNFILE 0002", "CXTNFILE 0110", "CXTNFILE 9999",
        // the games graded against, each of the three accounts posted, the run's totals
        "JOURNAL 0000000001", "JOURNAL 0000000002", "JOURNAL 0000000003", "JOURNAL 0000000004", "JOURNAL 0000000005"}},
      // The six wagers of 26/12/01 to 26/12/03 deleted as the purge reads them.
      {"a purge", wagers_to_purge, purge_call(), {"1", ""}, 0, {},
       {"CUSTFILE 000126120130011", "CUSTFILE 000126120230011", "CUSTFILE 000126120330011",
        "CUSTFILE 000226120130011", "CUSTFILE 000226120230011", "CUSTFILE 000226120330011", "JOURNAL 0000000001"}},
      // Football's parlay flag set to collect on ties: its control record rewritten.
      {"a collect-on-ties flag", [](TestOffice& o) { open_office(o); }, setup_call(),
       {"6", "1", "3", "3", "C", "9", "9"}, 0, {}, {"LINEFILE 3000000000", "JOURNAL 0000000001"}},
      // Hockey's over/under odds typed: its control record rewritten.
      {"over/under odds", [](TestOffice& o) { open_office(o); }, setup_call(), {"2", "7", "9.5", "10", "9", "9"}, 0,
       {}, {"LINEFILE 7000000000", "JOURNAL 0000000001"}},
      // Roster 02 of the National League added: fifteen pitchers written.
      {"a roster added", [](TestOffice& o) { open_office(o); }, setup_call(),
       {"7", "2", "1", "1", "2", "CUBS", "", "9"}, 0, {},
       {"PITCHERS 016", "PITCHERS 017", "PITCHERS 018", "PITCHERS 019", "PITCHERS 020", "PITCHERS 021",
        "PITCHERS 022", "PITCHERS 023", "PITCHERS 024", "PITCHERS 025", "PITCHERS 026", "PITCHERS 027",
        "PITCHERS 028", "PITCHERS 029", "PITCHERS 030"}},
      // Two names of roster 05 typed over: each pitcher read again and rewritten.
      {"roster names edited", roster_five, setup_call(),
       edit_roster_five({"NEW61", "", "NEW63"}), 0, {}, {"PITCHERS 061", "PITCHERS 063"}},
  };
  for (const auto& c : cases) expect_whole_or_nothing(c);
}

// A parlay's legs count their shares in the line action in the unit that writes the parlay:
// a failure at any of its writes leaves no share counted without its wager.
TEST(FailedWrite, AParlayAndTheSharesOfItsLegsAreOneUnit) {
  expect_whole_or_nothing({"a parlay", [](TestOffice& o) { open_entry_office(o); }, wagers_call(),
                           one_visit(1001, {parlay({{'1', 501}, {'3', 101}, {'3', 104}}, 100)}), 0, {},
                           {"LINEFILE 1261221501", "LINEFILE 3261221101", "LINEFILE 3261221104",
                            "CUSTFILE 100126122115011",
                            // the parlay's row and each team's
                            "JOURNAL 0000000001", "JOURNAL 0000000002", "JOURNAL 0000000003", "JOURNAL 0000000004"}});
}

}  // namespace
}  // namespace tb::testing
