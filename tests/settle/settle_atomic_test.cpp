// A settlement run killed in the middle leaves the files as they were before it, and the
// next run of the date settles it in full. The run is the real program, killed with
// SIGKILL once its uncommitted work has begun to reach the disk.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>
#include <thread>

#include "common/unit_of_work.h"
#include "support/office_fixtures.h"
#include "support/real_programs.h"

extern char** environ;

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

std::uintmax_t size_of(const std::filesystem::path& file) {
  std::error_code ec;
  auto size = std::filesystem::file_size(file, ec);
  return ec ? 0 : size;
}

bool transcript_shows(const std::filesystem::path& transcript, std::string_view text) {
  std::ifstream in(transcript);
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return all.find(text) != std::string::npos;
}

// The program with its script read from a pipe, so the test answers as the run goes.
class SettleProcess {
 public:
  SettleProcess(const std::filesystem::path& db, const std::filesystem::path& transcript) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    std::vector<std::string> args = {TALLYBOOK_BINARY, "--db", db.string(), "--script", "-",
                                     "--screens", transcript.string(), "settle", "  ", std::string(kRunDate), " ", " "};
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, TALLYBOOK_BINARY, &actions, nullptr, argv.data(), environ) != 0)
      throw std::runtime_error("spawn");
    posix_spawn_file_actions_destroy(&actions);
    close(fds[0]);
    input_ = fds[1];
  }
  ~SettleProcess() {
    if (input_ >= 0) close(input_);
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  void type(std::string_view lines) { ASSERT_EQ(write(input_, lines.data(), lines.size()), ssize_t(lines.size())); }
  // Returns whether the process was still running when killed.
  bool kill_now() {
    bool running = waitpid(pid_, nullptr, WNOHANG) == 0;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
    return running;
  }

 private:
  pid_t pid_ = -1;
  int input_ = -1;
};

TEST(SettleKilledMidRun, LeavesTheFilesAsBeforeAndTheNextRunSettlesInFull) {
  auto folder = fresh_folder("tallybook-kill-");
  auto db = folder / "office.db", transcript = folder / "screens.txt";
  auto wal = std::filesystem::path(db.string() + "-wal");
  build_office(db);
  Snapshot before = snapshot(db);

  {
    SettleProcess run(db, transcript);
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
