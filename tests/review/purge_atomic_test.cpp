// A wager deletion killed in the middle of its purge leaves every record in place, and the
// next deletion of the date purges it in full. The purge is the real program, killed with
// SIGKILL once its deletions have begun: the office's log is started by the first of them,
// a fraction of the purge's time before its commit.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "common/storage/unit_of_work.h"
#include "support/cli.h"
#include "support/killed_program.h"
#include "support/office_fixtures.h"

namespace tb::testing {
namespace {

using ::testing::HasSubstr;

constexpr int kAccounts = 400;
constexpr int kOldWagers = 90;  // of 26/12/01 to 26/12/09, each account: 36,000 to purge
constexpr int kNewWagers = 9;   // of 26/12/20, each account: kept

void build_office(const std::filesystem::path& db) {
  Office office = Office::create(db);
  UnitOfWork unit(office);
  CustFile accounts(office);
  EXPECT_TRUE(accounts.write(anchor_record()).is_ok());
  for (int acct = 1; acct <= kAccounts; ++acct) {
    EXPECT_TRUE(accounts.write(account(acct, 1000)).is_ok());
    for (int w = 0; w < kOldWagers; ++w) {
      const std::string date = "26120" + std::to_string(w / 10 + 1);
      EXPECT_TRUE(accounts.write(straight_bet({.acct_no = acct, .date = date, .seq = 1}, '3', w % 10 + 1, -35, 100))
                      .is_ok());
    }
    for (int seq = 1; seq <= kNewWagers; ++seq)
      EXPECT_TRUE(accounts.write(straight_bet({.acct_no = acct, .date = "261220", .seq = seq}, '3', 1, -35, 100)).is_ok());
  }
  unit.commit();
}

std::vector<std::string> account_file(const std::filesystem::path& db) {
  Office office = Office::open(db);
  return records_of(office, kCustFileKind);
}

TEST(WagerPurgeKilled, LeavesEveryRecordInPlaceAndTheNextPurgeDeletesInFull) {
  FreshFolder folder;
  auto db = folder / "office.db", transcript = folder / "screens.txt";
  auto wal = std::filesystem::path(db.string() + "-wal");
  build_office(db);
  const std::vector<std::string> before = account_file(db);

  {
    ProgramProcess run(db, transcript, {"review", "  ", "261215", "3", "C"});
    ASSERT_TRUE(wait_for([&] { return transcript_shows(transcript, "at 24,33"); })) << "the choice never came";
    const std::uintmax_t opened = size_of(wal);
    run.type("1\n");
    ASSERT_TRUE(wait_for([&] { return size_of(wal) > opened; })) << "the purge never began";
    ASSERT_TRUE(run.kill_now()) << "the purge ended before it could be killed";
  }
  EXPECT_TRUE(account_file(db) == before) << "a killed purge changed the account file";

  {
    std::ofstream script(folder / "script.txt");
    script << "1\n\n";
  }
  Ended purged = run_to_end({.args = {TALLYBOOK_BINARY, "--db", db.string(), "--script",
                                      (folder / "script.txt").string(), "--screens", (folder / "done.txt").string(),
                                      "review", "  ", "261215", "3", "C"}});
  ASSERT_EQ(purged.status, 0) << purged.output;
  EXPECT_THAT(file_bytes(folder / "done.txt"), HasSubstr("(  6000 Records)")) << "36,000 kept in four digits";
  const std::vector<std::string> after = account_file(db);
  EXPECT_EQ(after.size(), 1u + kAccounts * (1u + kNewWagers)) << "the anchor, the masters and the 20th's wagers";
}

}  // namespace
}  // namespace tb::testing
