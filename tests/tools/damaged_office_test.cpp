// An office damaged on disk is said to be damaged, with what to do about it, and a new
// office that could not be made leaves nothing behind.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "support/cli.h"
#include "support/test_office.h"

namespace tb {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

using testing::cli;

// Writes `bytes` over the file from `offset` on.
void overwrite(const std::filesystem::path& path, std::streamoff offset, const std::string& bytes) {
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  file.seekp(offset);
  file.write(bytes.data(), std::streamsize(bytes.size()));
}

TEST(DamagedOffice, IsReportedAsDamagedWithWhatToDo) {
  struct Case {
    const char* comment;
    std::streamoff offset;
    std::size_t length;
  };
  const Case cases[] = {
      {"the header after the engine's mark", 16, 84},
      {"the pages of the files", 4096, 4 * 4096},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.comment);
    testing::TestOffice test;
    const auto path = test.folder() / "damaged.db";
    ASSERT_EQ(cli({"--db", path.string(), "init", "--demo"}).status, 0);
    overwrite(path, c.offset, std::string(c.length, '\x5A'));
    auto result = cli({"--db", path.string(), "export", "LINEFILE"});
    EXPECT_EQ(result.status, 2) << c.comment;
    EXPECT_THAT(result.err, HasSubstr("the office at " + path.string() + " is damaged")) << c.comment;
    EXPECT_THAT(result.err, HasSubstr("PRAGMA integrity_check")) << c.comment;
    EXPECT_THAT(result.err, HasSubstr("restore it from a backup")) << c.comment;
    EXPECT_THAT(result.err, Not(HasSubstr("is not a TALLYBOOK office"))) << c.comment;
  }
}

// `tallybook init` in a process whose files may grow to `limit` bytes only: the disk is
// full for it somewhere while the office is being made.
int init_with_room_for(const std::filesystem::path& db, rlim_t limit) {
  pid_t child = fork();
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit room{limit, limit};
    setrlimit(RLIMIT_FSIZE, &room);
    int devnull = open("/dev/null", O_WRONLY);
    dup2(devnull, STDERR_FILENO);
    execl(TALLYBOOK_BINARY, "tallybook", "--db", db.c_str(), "init", "--demo", nullptr);
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(DamagedOffice, AnInitThatFailsLeavesNoFileBehind) {
  for (rlim_t limit : {rlim_t(1000), rlim_t(5000), rlim_t(20000)}) {
    testing::TestOffice test;
    const auto db = test.folder() / "new.db";
    EXPECT_EQ(init_with_room_for(db, limit), 2) << "room for " << limit << " bytes";
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
      EXPECT_FALSE(std::filesystem::exists(db.string() + suffix)) << "room for " << limit << ": " << suffix;
    EXPECT_EQ(cli({"--db", db.string(), "init"}).status, 0) << "the next init starts clean";
  }
}

}  // namespace
}  // namespace tb
