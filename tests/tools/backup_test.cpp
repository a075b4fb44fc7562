// `tallybook backup DEST`: a copy that opens as the office it was taken of, holding what
// was committed (still in the journal or not) and nothing of a unit still open, written
// only where no file stands.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <fstream>

#include "common/storage/indexed_file.h"
#include "common/storage/unit_of_work.h"
#include "support/cli.h"
#include "support/record_builders.h"
#include "support/test_office.h"

namespace tb {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

using testing::cli;

const char* const kFiles[] = {"LINEFILE", "CUSTFILE", "SCORFILE", "CXTNFILE", "PITCHERS", "SOUTLN"};

TEST(Backup, TheCopyOpensAsTheOfficeWithEveryRecord) {
  testing::TestOffice test;
  const auto db = test.folder() / "day.db", copy = test.folder() / "day-backup.db";
  ASSERT_EQ(cli({"--db", db.string(), "init", "--demo"}).status, 0);
  ASSERT_EQ(cli({"--db", db.string(), "import", "SOUTLN"}, "listing line one\n").status, 2)
      << "a line of the wrong length is refused, so SOUTLN stays empty";
  auto result = cli({"--db", db.string(), "backup", copy.string()});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "");
  for (const char* file : kFiles) {
    auto original = cli({"--db", db.string(), "export", file});
    auto copied = cli({"--db", copy.string(), "export", file});
    EXPECT_EQ(copied.status, 0) << file << ": " << copied.err;
    EXPECT_EQ(copied.out, original.out) << file;
  }
  EXPECT_THAT(cli({"--db", copy.string(), "export", "CUSTFILE"}).out, HasSubstr("1001"))
      << "the demo accounts are in the copy";
}

// The terminal that committed one pitcher and is in the middle of writing another keeps
// its connection open: the committed one is still in the journal, not yet in the file.
TEST(Backup, TakenWhileATerminalWorksItHoldsWhatWasCommittedAndNothingOpen) {
  testing::TestOffice terminal;
  const auto copy = terminal.folder() / "backup.db";
  PitcherFile pitchers(terminal.office());
  {
    UnitOfWork unit(terminal.office());
    ASSERT_TRUE(pitchers.write(testing::pitcher(1, "COMMITTED")).is_ok());
    unit.commit();
  }
  UnitOfWork open_unit(terminal.office());
  ASSERT_TRUE(pitchers.write(testing::pitcher(2, "OPEN")).is_ok());
  ASSERT_GT(std::filesystem::file_size(terminal.db_path().string() + "-wal"), 0u) << "the journal holds work";

  auto result = cli({"--db", terminal.db_path().string(), "backup", copy.string()});
  ASSERT_EQ(result.status, 0) << result.err;
  auto copied = cli({"--db", copy.string(), "export", "PITCHERS"});
  EXPECT_THAT(copied.out, HasSubstr("COMMITTED"));
  EXPECT_THAT(copied.out, Not(HasSubstr("OPEN"))) << "a unit still open is not in the copy";
}

TEST(Backup, NeverWritesOverAFile) {
  testing::TestOffice test;
  const auto db = test.folder() / "day.db";
  ASSERT_EQ(cli({"--db", db.string(), "init"}).status, 0);
  const auto earlier = test.folder() / "earlier-backup.db";
  std::ofstream(earlier) << "yesterday's backup";
  for (const auto& dest : {earlier, db}) {
    const std::string before = testing::file_bytes(dest);
    auto result = cli({"--db", db.string(), "backup", dest.string()});
    EXPECT_EQ(result.status, 2) << dest;
    EXPECT_THAT(result.err, HasSubstr("already exists at " + dest.string()));
    EXPECT_EQ(testing::file_bytes(dest), before) << dest;
  }
  EXPECT_EQ(cli({"--db", db.string(), "export", "LINEFILE"}).status, 0) << "the office is as it was";
}

// A copy named like a file the office keeps beside it would be taken for a journal left
// behind, and deleted, by the next program to open the office.
TEST(Backup, NeverUnderANameTheOfficeKeepsBesideIt) {
  testing::TestOffice test;
  const auto db = test.folder() / "o.db";
  ASSERT_EQ(cli({"--db", db.string(), "init"}).status, 0);
  const std::filesystem::path here = std::filesystem::current_path();
  std::filesystem::current_path(test.folder());
  for (const char* dest : {"o.db-journal", "o.db-wal", "o.db-shm", "o.db-claims", "./sub/../o.db-journal"}) {
    SCOPED_TRACE(dest);
    std::filesystem::create_directory(test.folder() / "sub");
    auto result = cli({"--db", "o.db", "backup", dest});
    EXPECT_EQ(result.status, 2);
    EXPECT_THAT(result.err, HasSubstr("the office keeps a file of its own under that name"));
  }
  EXPECT_FALSE(std::filesystem::exists(test.folder() / "o.db-journal")) << "no copy was made";
  EXPECT_EQ(cli({"--db", "o.db", "backup", "o.db-copy"}).status, 0) << "a name of its own is a backup";
  std::filesystem::current_path(here);
}

TEST(Backup, TheCopyIsTheOwnersOnly) {
  testing::TestOffice test;
  const auto copy = test.folder() / "backup.db";
  ASSERT_EQ(cli({"--db", test.db_path().string(), "backup", copy.string()}).status, 0);
  using std::filesystem::perms;
  EXPECT_EQ(std::filesystem::status(copy).permissions() & perms::all, perms::owner_read | perms::owner_write);
}

TEST(Backup, ACopyThatCannotBeWrittenLeavesNothing) {
  testing::TestOffice test;
  const auto copy = test.folder() / "no-such-folder" / "backup.db";
  auto result = cli({"--db", test.db_path().string(), "backup", copy.string()});
  EXPECT_EQ(result.status, 2);
  EXPECT_THAT(result.err, HasSubstr(copy.string()));
  EXPECT_FALSE(std::filesystem::exists(copy.parent_path()));
}

// A backup in a process whose files may grow to 8000 bytes only: the disk is full for the
// copy before it is whole.
TEST(Backup, ACopyCutShortByAFullDiskIsRemoved) {
  testing::TestOffice terminal;  // keeps the office open, its journal files made
  const auto copy = terminal.folder() / "backup.db";
  pid_t child = fork();
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit room{8000, 8000};
    setrlimit(RLIMIT_FSIZE, &room);
    int devnull = open("/dev/null", O_WRONLY);
    dup2(devnull, STDERR_FILENO);
    execl(TALLYBOOK_BINARY, "tallybook", "--db", terminal.db_path().c_str(), "backup", copy.c_str(), nullptr);
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
  for (const char* suffix : {"", "-wal", "-shm", "-journal"})
    EXPECT_FALSE(std::filesystem::exists(copy.string() + suffix)) << suffix;
}

// One line on standard output: the office, the records of the copy, of each file in the
// office's order, and where the copy is.
TEST(Backup, SaysWhatItWrote) {
  testing::TestOffice test;
  test.put(testing::control_record('1'));
  test.put(testing::control_record('3'));
  for (int team_no : {101, 102, 103}) test.put(testing::team('3', team_no, "T"));
  test.put(anchor_record());
  test.put(testing::account(1001, 0));
  test.put(testing::straight_bet({.acct_no = 1001}, '3', 101, -35, 100));
  test.put(testing::straight_bet({.acct_no = 1001, .seq = 2}, '3', 102, 35, 100));
  test.put(testing::pitcher(16, "ADAMS"));
  {
    UnitOfWork unit(test.office());
    ScoreFile scores(test.office());
    ASSERT_TRUE(scores.write(testing::score_record('3', 101, 21, 14)).is_ok());
    unit.commit();
  }
  const auto copy = test.folder() / "said-backup.db";
  auto result = cli({"--db", test.db_path().string(), "backup", copy.string()});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "backed up the office " + test.db_path().string() + " to " + copy.string() +
                            ": 11 records (5 LINEFILE, 4 CUSTFILE, 1 SCORFILE, 0 CXTNFILE, 1 PITCHERS, 0 SOUTLN)\n");
  EXPECT_EQ(result.err, "");
}

TEST(Backup, TakesOneDestination) {
  testing::TestOffice test;
  for (const std::vector<std::string>& words : {std::vector<std::string>{"backup"}, {"backup", "a.db", "b.db"}}) {
    std::vector<std::string> args = {"--db", test.db_path().string()};
    args.insert(args.end(), words.begin(), words.end());
    auto result = cli(args);
    EXPECT_EQ(result.status, 2);
    EXPECT_THAT(result.err, HasSubstr("backup takes one destination file"));
  }
}

}  // namespace
}  // namespace tb
