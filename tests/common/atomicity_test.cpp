// A process killed in the middle of a unit of work leaves the office as it was before
// that unit: the test runs a child (this test binary again) that commits one unit, then
// starts a long one and kills it with SIGKILL while it is writing. The long unit either
// rewrites every record and adds thousands more, or walks the file again and again
// rewriting each record as it reads it (rewrites held and written in runs of two, a page
// cache so small that the run's pages reach the log long before any commit).
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fcntl.h>
#include <string>

#include "common/storage/indexed_file.h"
#include "support/sqlite_office.h"
#include "common/storage/unit_of_work.h"
#include "support/test_office.h"

namespace tb {
namespace {

constexpr const char* kDbSetting = "TALLYBOOK_KILLED_UNIT_DB";
constexpr const char* kFdSetting = "TALLYBOOK_KILLED_UNIT_FD";
constexpr const char* kPassSetting = "TALLYBOOK_KILLED_UNIT_PASS";  // set: the walking unit
constexpr int kCommitted = 500;
constexpr int kAddedBeforeSignal = 30000;  // enough to spill the page cache into the log

CustRecord account(int n, Amount balance) { return new_master(n, "ACCOUNT", balance, 0, "261222"); }

// The child's side: runs only when the parent test started this binary for it.
TEST(KilledUnitChild, CommitsOneUnitThenWritesUntilKilled) {
  const char* db = std::getenv(kDbSetting);
  const char* fd = std::getenv(kFdSetting);
  if (!db || !fd) GTEST_SKIP() << "run by KilledUnit.LeavesNothingHalfDone";
  alarm(60);  // never outlive a parent that failed to kill
  Office office = Office::open(db);
  CustFile file(office);
  {
    UnitOfWork unit(office);
    for (int n = 1; n <= kCommitted; ++n) EXPECT_TRUE(file.write(account(n, 100)).is_ok());
    unit.commit();
  }
  UnitOfWork unit(office);
  if (std::getenv(kPassSetting)) {
    testing::sqlite_engine(office).held().set_run_limit(2);
    testing::sqlite_engine(office).exec("PRAGMA cache_size = 8");
    CustRecord record;
    for (long walk = 0; walk < 1'000'000; ++walk) {
      file.rewind();
      while (file.read_next(record).is_ok()) {
        record.set(cust::balance, record.get(cust::balance) - 1);
        EXPECT_TRUE(file.rewrite(record).is_ok());
      }
      if (walk == 3) {
        ASSERT_EQ(write(std::atoi(fd), "!", 1), 1);
      }
    }
    _exit(1);
  }
  for (int n = 1; n <= kCommitted; ++n) EXPECT_TRUE(file.rewrite(account(n, -1)).is_ok());
  for (long i = 0; i < 5'000'000; ++i) {
    EXPECT_TRUE(file.write(CustRecord(digits_text(100'000'000'000'000 + i, 15) + std::string(138, 'W'))).is_ok());
    if (i == kAddedBeforeSignal) {
      ASSERT_EQ(write(std::atoi(fd), "!", 1), 1);
    }
  }
  _exit(1);  // not reached when the parent kills in time
}

void kill_mid_unit(bool walking) {
  testing::TestOffice test;
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(fds[0]);
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    setenv(kDbSetting, test.db_path().c_str(), 1);
    setenv(kFdSetting, std::to_string(fds[1]).c_str(), 1);
    if (walking) setenv(kPassSetting, "1", 1);
    execl("/proc/self/exe", "tallybook_tests", "--gtest_filter=KilledUnitChild.*", nullptr);
    _exit(127);
  }
  close(fds[1]);
  pollfd ready{fds[0], POLLIN, 0};
  ASSERT_EQ(poll(&ready, 1, 120'000), 1) << "the child never reached the middle of its unit";
  char signal_byte = 0;
  ASSERT_EQ(read(fds[0], &signal_byte, 1), 1) << "the child ended before the middle of its unit";
  usleep(20'000);  // let it write on
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  close(fds[0]);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child was not killed mid-unit";

  Office office = Office::open(test.db_path());
  CustFile file(office);
  CustRecord record;
  int count = 0;
  while (file.read_next(record).is_ok()) {
    ++count;
    EXPECT_EQ(record.get(cust::balance), 100) << "a rewrite of the killed unit survived: " << record.get(cust::cust_key);
  }
  EXPECT_EQ(count, kCommitted) << "records of the killed unit survived, or of the committed one were lost";
}

TEST(KilledUnit, LeavesNothingHalfDone) { kill_mid_unit(false); }

TEST(KilledUnit, WalkingAndRewritingLeavesNothingHalfDone) { kill_mid_unit(true); }

}  // namespace
}  // namespace tb
