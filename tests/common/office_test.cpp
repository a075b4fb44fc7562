// The office's storage as the operator meets it when something is wrong underneath: a
// full disk is said to be one, and the office's files are readable by their owner only.
#include "common/storage/office.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/storage/indexed_file.h"
#include "support/sqlite_office.h"
#include "common/storage/unit_of_work.h"
#include "support/record_builders.h"
#include "support/test_office.h"

namespace tb {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

TEST(Office, AFullDiskIsReportedAsSuchAndTheUnitIsNotKept) {
  testing::TestOffice office;
  // The engine's own limit on the file's size stands in for the disk running out of room.
  testing::sqlite_engine(office.office()).exec("PRAGMA max_page_count = 12");
  std::string message;
  try {
    UnitOfWork unit(office.office());
    LineFile lines(office.office());
    for (int team = 1; team <= 999; ++team)
      lines.write(testing::team('1', team, "TEAM" + std::to_string(team))).not_tested();
    unit.commit();
  } catch (const StorageError& e) {
    message = e.what();
  }
  EXPECT_THAT(message, StartsWith("disk full: the office at " + office.db_path().string()));
  EXPECT_THAT(message, HasSubstr("was not kept"));
  LineFile lines(office.office());
  LineRecord record;
  EXPECT_TRUE(lines.read_next(record).is_end()) << "nothing of the unit reached the file";
}

TEST(Office, TheOfficeAndItsJournalsAreTheOwnersOnly) {
  testing::TestOffice office;
  UnitOfWork unit(office.office());
  LineFile(office.office()).write(testing::team('1', 101, "HAWKS")).not_tested();
  unit.commit();
  using std::filesystem::perms;
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const std::filesystem::path file = office.db_path().string() + suffix;
    EXPECT_TRUE(std::filesystem::exists(file)) << file;
    EXPECT_EQ(std::filesystem::status(file).permissions() & perms::all, perms::owner_read | perms::owner_write)
        << file << ": customer names and balances are read by the office alone";
  }
}

}  // namespace
}  // namespace tb
