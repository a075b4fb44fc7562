// A settlement run killed in the middle leaves the files as they were before it, and the
// next run of the date settles it in full. The run is killed with SIGKILL: the real
// program once its uncommitted work has begun to reach the disk, and the run in a child
// process at chosen records late in the run.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "support/sqlite_office.h"
#include "common/storage/unit_of_work.h"
#include "settle/settle.h"
#include "support/killed_program.h"
#include "support/office_fixtures.h"

namespace tb::testing {
namespace {

constexpr int kAccounts = 300;
constexpr int kWagersPerAccount = 100;  // 30,000 wagers of the run date: more than the page cache holds

// Games 001..020 of sports 3, every odd team winning 24-20; straight bets on both sides.
void build_office(const std::filesystem::path& db) {
  Office office = Office::create(db);
  UnitOfWork unit(office);
  LineFile lines(office);
  CustFile accounts(office);
  for (char sport = '1'; sport <= '7'; ++sport) EXPECT_TRUE(lines.write(control_record(sport)).is_ok());
  for (int odd = 1; odd < 20; odd += 2) {
    EXPECT_TRUE(lines.write(team_line('3', kRunDate, odd, 24)).is_ok());
    EXPECT_TRUE(lines.write(team_line('3', kRunDate, odd + 1, 20)).is_ok());
  }
  EXPECT_TRUE(accounts.write(anchor_record()).is_ok());
  for (int acct = 1; acct <= kAccounts; ++acct) {
    EXPECT_TRUE(accounts.write(account(acct, 1000)).is_ok());
    for (int w = 0; w < kWagersPerAccount; ++w)
      EXPECT_TRUE(accounts.write(straight_bet({.acct_no = acct, .seq = w / 20 + 1}, '3', w % 20 + 1, -35, 100)).is_ok());
  }
  unit.commit();
}

struct Snapshot {
  std::vector<std::string> lines, accounts, nets;
  friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

Snapshot snapshot(const std::filesystem::path& db) {
  Office office = Office::open(db);
  return {records_of(office, kLineFileKind), records_of(office, kCustFileKind), records_of(office, kNetFileKind)};
}

TEST(SettleKilledMidRun, LeavesTheFilesAsBeforeAndTheNextRunSettlesInFull) {
  FreshFolder folder;
  auto db = folder / "office.db", transcript = folder / "screens.txt";
  auto wal = std::filesystem::path(db.string() + "-wal");
  build_office(db);
  Snapshot before = snapshot(db);

  {
    ProgramProcess run(db, transcript, {"settle", "  ", std::string(kRunDate), " ", " "});
    run.type("D\n\n\n\nY\n");  // Debit, the date kept, start
    ASSERT_TRUE(wait_for([&] { return transcript_shows(transcript, "at 15,46"); })) << "scores never loaded";
    std::uintmax_t loaded = size_of(wal);
    run.type("Y\nP\n");
    // The run's uncommitted pages spill into the log long before its commit.
    ASSERT_TRUE(wait_for([&] { return size_of(wal) > loaded; })) << "the run never wrote";
    ASSERT_TRUE(run.kill_now()) << "the run ended before it could be killed";
  }
  EXPECT_TRUE(snapshot(db) == before) << "a killed run changed the files";

  {
    std::ofstream script(folder / "script.txt");
    script << "D\n\n\n\nY\nY\nP\n\n";
  }
  Ended settled = run_to_end({.args = {TALLYBOOK_BINARY, "--db", db.string(), "--script",
                                       (folder / "script.txt").string(), "settle", "  ", std::string(kRunDate), " ", " "}});
  ASSERT_EQ(settled.status, 0) << settled.output;
  Office office = Office::open(db);
  CustFile accounts(office);
  CustRecord record;
  int posted = 0;
  while (accounts.read_next(record).is_ok()) {
    if (is_master(record)) {
      // 50 bets on odd teams win 100 each, 50 on even teams lose 110 each: -500; the
      // layoff accounts 0101 to 0110 count it the other way.
      Amount acct_no = record.get(cust::acct_no);
      bool layoff = acct_no >= 101 && acct_no <= 110;
      EXPECT_EQ(record.get(cust::balance), layoff ? 1500 : 500) << "account " << acct_no;
    } else if (!is_anchor(record)) {
      EXPECT_EQ(record.get(cust::wager_status), "9");
      ++posted;
    }
  }
  EXPECT_EQ(posted, kAccounts * kWagersPerAccount);
}

// Accounts 0001, 0002 and the layoff account 0110, 1000 each: 0001 wins 100 on 001 -3.5
// (24-20), 0002 loses 110 on 002 +3.5, 0110 wins 100 on 001.
void build_small_office(const std::filesystem::path& db) {
  Office office = Office::create(db);
  UnitOfWork unit(office);
  LineFile lines(office);
  CustFile accounts(office);
  for (char sport = '1'; sport <= '7'; ++sport) EXPECT_TRUE(lines.write(control_record(sport)).is_ok());
  EXPECT_TRUE(lines.write(team_line('3', kRunDate, 1, 24)).is_ok());
  EXPECT_TRUE(lines.write(team_line('3', kRunDate, 2, 20)).is_ok());
  EXPECT_TRUE(accounts.write(anchor_record()).is_ok());
  for (int acct : {1, 2, 110}) EXPECT_TRUE(accounts.write(account(acct, 1000)).is_ok());
  EXPECT_TRUE(accounts.write(straight_bet({.acct_no = 1}, '3', 1, -35, 100)).is_ok());
  EXPECT_TRUE(accounts.write(straight_bet({.acct_no = 2}, '3', 2, +35, 100)).is_ok());
  EXPECT_TRUE(accounts.write(straight_bet({.acct_no = 110}, '3', 1, -35, 100)).is_ok());
  unit.commit();
}

// The whole run of the date on the scripted terminal, in this process.
void settle_in_process(Office& office, const std::filesystem::path& folder) {
  std::stringstream script, transcript;
  for (const auto& line : full_run_script()) script << line << '\n';
  ScriptedTerminal terminal(script, &transcript);
  Clock clock = Clock::fixed("2612221030");
  Printer printer(folder / "print", clock);
  Platform platform{office, terminal, printer, clock};
  settle::settle(platform, {"  ", std::string(kRunDate), " ", " "});
}

// The run's own connection kills the process when it rewrites the record of `key`: a
// trigger calls a function that raises SIGKILL, before anything is committed.
void kill_when_rewritten(Office& office, const FileKind& file, std::string_view key) {
  sqlite3* db = testing::sqlite_engine(office).db();
  auto kill_now = [](sqlite3_context*, int, sqlite3_value**) { raise(SIGKILL); };
  ASSERT_EQ(sqlite3_create_function(db, "kill_now", 0, SQLITE_UTF8, nullptr, kill_now, nullptr, nullptr), SQLITE_OK);
  std::string hex;
  for (unsigned char c : key) {
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02X", c);
    hex += digits;
  }
  std::string trigger = "CREATE TEMP TRIGGER kill_point AFTER UPDATE ON main." + std::string(file.name) +
                        " WHEN NEW.key = X'" + hex + "' BEGIN SELECT kill_now(); END";
  testing::sqlite_engine(office).exec(trigger.c_str());
}

TEST(SettleKilledLate, AfterTheSportTotalsOrAtTheLastBalanceLeavesTheFilesAsBefore) {
  struct KillPoint {
    const FileKind& file;
    std::string key;
    const char* comment;
  };
  const KillPoint points[] = {
      {kLineFileKind, control_key(kHockey), "the last per-sport totals posted (hockey's control record)"},
      {kCustFileKind, master_key(110), "the last account's balance being posted"},
  };
  for (const auto& point : points) {
    SCOPED_TRACE(point.comment);
    FreshFolder folder;
    auto db = folder / "office.db";
    build_small_office(db);
    Snapshot before = snapshot(db);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      alarm(60);  // never outlive a kill point that was not reached
      try {
        Office office = Office::open(db);
        kill_when_rewritten(office, point.file, point.key);
        settle_in_process(office, folder.path());
      } catch (...) {
      }
      _exit(1);  // not reached when the run is killed where the test says
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << point.comment << ": the run was not killed there";
    EXPECT_TRUE(snapshot(db) == before) << point.comment << ": a killed run changed the files";

    {
      Office office = Office::open(db);
      settle_in_process(office, folder.path());
    }
    Office office = Office::open(db);
    CustFile accounts(office);
    const std::pair<int, Amount> balances[] = {{1, 1100}, {2, 890}, {110, 900}};
    for (const auto& [acct_no, balance] : balances) {
      CustRecord master;
      ASSERT_TRUE(accounts.read(master_key(acct_no), master).is_ok());
      EXPECT_EQ(master.get(cust::balance), balance) << point.comment << ": account " << acct_no << " after the next run";
    }
    LineFile lines(office);
    LineRecord football;
    ASSERT_TRUE(lines.read(control_key(Sport('3')), football).is_ok());
    EXPECT_EQ(football.get(line::run_totals(line::kStraightWagered)), 220) << point.comment << ": posted once";
  }
}

}  // namespace
}  // namespace tb::testing
