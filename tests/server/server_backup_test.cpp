// The backup of an office on the server is read from one snapshot on a connection of its
// own: it never waits for a terminal's unit, holds every unit committed when it began and
// none still open, and is an office file that every program opens.
#include <gtest/gtest.h>

#include "common/storage/unit_of_work.h"
#include "support/cli.h"
#include "support/test_office.h"

namespace tb::testing {
namespace {

TEST(ServerBackup, TakenWhileAnotherTerminalsUnitIsOpen) {
  TestOffice test;
  ASSERT_TRUE(ScoreFile(test.office()).write(ScoreRecord("1001000000")).is_ok());
  const auto copy = test.folder() / "backup.db";
  {
    UnitOfWork open_elsewhere(test.office());
    ScoreFile scores(test.office());
    ASSERT_TRUE(scores.write(ScoreRecord("1002000000")).is_ok());
    CliResult backup = cli({"--db", test.db_path().string(), "backup", copy.string()});
    EXPECT_EQ(backup.status, 0) << backup.err;
    open_elsewhere.commit();
  }
  EXPECT_EQ(cli({"--db", copy.string(), "export", "SCORFILE"}).out, "1001000000\n")
      << "the committed record, not the one of the unit still open";
  EXPECT_EQ(cli({"--db", test.db_path().string(), "export", "SCORFILE"}).out, "1001000000\n1002000000\n");
  CliResult again = cli({"--db", test.db_path().string(), "backup", copy.string()});
  EXPECT_EQ(again.status, 2) << "never over an earlier backup";
  EXPECT_EQ(cli({"--db", copy.string(), "export", "SCORFILE"}).out, "1001000000\n") << "the earlier backup untouched";
}

}  // namespace
}  // namespace tb::testing
