// A settlement run killed in the middle leaves the files as they were before it, and the
// next run of the date settles it in full. The run is the real program, killed with
// SIGKILL once its uncommitted work has begun to reach the disk.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "common/unit_of_work.h"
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
  auto folder = fresh_folder();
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
  std::string command = std::string(TALLYBOOK_BINARY) + " --db " + db.string() + " --script " +
                        (folder / "script.txt").string() + " settle '  ' " + std::string(kRunDate) + " ' ' ' '";
  ASSERT_EQ(std::system(command.c_str()), 0);
  Office office = Office::open(db);
  CustFile accounts(office);
  CustRecord record;
  int posted = 0;
  accounts.open_input_output();
  while (accounts.read_next(record).is_ok()) {
    if (is_master(record)) {
      // 50 bets on odd teams win 100 each, 50 on even teams lose 110 each; a layoff
      // account's net counts the other way.
      Amount net = 50 * 100 - 50 * 110;
      EXPECT_EQ(record.get(cust::balance), 1000 + (is_layoff_account(int(record.get(cust::acct_no))) ? -net : net));
    } else if (!is_anchor(record)) {
      EXPECT_EQ(record.get(cust::wager_status), "9");
      ++posted;
    }
  }
  EXPECT_EQ(posted, kAccounts * kWagersPerAccount);
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}

}  // namespace
}  // namespace tb::testing
