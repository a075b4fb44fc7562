// The operator's terminal on a pseudo-terminal of a chosen size: a screen smaller than the
// office's 80x24 gets a clear message and status 2 instead of a broken screen.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <string_view>

#include "support/cli.h"
#include "support/test_office.h"

namespace tb {
namespace {

using ::testing::HasSubstr;

struct TerminalRun {
  int status;
  std::string shown;  // everything the program wrote on the terminal
};

// `ledger` with `code` on a terminal of `cols` x `rows`. When the terminal shows `then_when`,
// `keys` are typed. The status is the exit status, or 128 + the signal that ended it.
TerminalRun run_on_terminal(const testing::TestOffice& office, unsigned short cols, unsigned short rows,
                            const char* code = "99", const std::string& then_when = "",
                            const std::string& keys = "") {
  winsize size{};
  size.ws_col = cols;
  size.ws_row = rows;
  int master = -1;
  pid_t child = forkpty(&master, nullptr, nullptr, &size);
  if (child == 0) {
    setenv("TERM", "xterm", 1);
    setenv("TALLYBOOK_NOW", "2612221030", 1);
    execl(TALLYBOOK_BINARY, "tallybook", "--db", office.db_path().c_str(), "ledger", code, nullptr);
    _exit(127);
  }
  TerminalRun run{-1, ""};
  if (child < 0) return run;
  bool typed = then_when.empty();
  char buffer[1024];
  for (ssize_t n; (n = read(master, buffer, sizeof buffer)) > 0;) {
    run.shown.append(buffer, std::size_t(n));
    if (!typed && run.shown.find(then_when) != std::string::npos) {
      typed = write(master, keys.data(), keys.size()) == ssize_t(keys.size());
    }
  }
  int status = 0;
  waitpid(child, &status, 0);
  close(master);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
  return run;
}

// What the xterm type writes to leave the program's screen and give the shell's back.
constexpr std::string_view kLeaveScreen = "\x1b[?1049l";

TEST(NcursesTerminal, AScreenSmallerThanTheOfficesGetsAClearMessage) {
  struct Case {
    unsigned short cols, rows;
    int status;
    bool says_too_small;
    const char* comment;
  } const cases[] = {
      {80, 24, 0, false, "the office's own size: the program runs and returns"},
      {79, 24, 2, true, "one column short"},
      {80, 23, 2, true, "one row short"},
      {132, 50, 0, false, "a larger terminal is fine"},
  };
  testing::TestOffice office;
  for (const auto& c : cases) {
    TerminalRun run = run_on_terminal(office, c.cols, c.rows);
    EXPECT_EQ(run.status, c.status) << c.comment << "\n" << run.shown;
    EXPECT_EQ(run.shown.find("needs at least 80 columns and 24 rows") != std::string::npos, c.says_too_small)
        << c.comment << "\n" << run.shown;
  }
}

// Ctrl-C at the date dialog ends the program as Ctrl-C does, and the terminal is given back
// to the shell on the way out.
TEST(NcursesTerminal, CtrlCRestoresTheTerminal) {
  testing::TestOffice office;
  TerminalRun run = run_on_terminal(office, 80, 24, "06", "Y/N", "\x03");
  EXPECT_EQ(run.status, 128 + SIGINT) << run.shown;
  auto asked = run.shown.find("Y/N");
  ASSERT_THAT(run.shown, HasSubstr("Y/N"));
  EXPECT_THAT(run.shown.substr(asked), HasSubstr(std::string(kLeaveScreen))) << "the screen is left after Ctrl-C";
}

// Keys typed on a terminal that then goes away without the hang-up signal (standard input
// is a terminal other than the one the program draws on, and it closes): the program ends
// as a hang-up ends it, and never spins on the closed input.
TEST(NcursesTerminal, AnInputThatEndsEndsTheProgramAsAHangUp) {
  testing::TestOffice office;
  int keys_master = -1, keys_slave = -1;
  ASSERT_EQ(openpty(&keys_master, &keys_slave, nullptr, nullptr, nullptr), 0);
  winsize size{};
  size.ws_col = 80;
  size.ws_row = 24;
  int screen_master = -1;
  pid_t child = forkpty(&screen_master, nullptr, nullptr, &size);
  if (child == 0) {
    dup2(keys_slave, STDIN_FILENO);
    close(keys_master);
    setenv("TERM", "xterm", 1);
    setenv("TALLYBOOK_NOW", "2612221030", 1);
    alarm(60);  // a program spinning on its closed input is stopped by the alarm
    execl(TALLYBOOK_BINARY, "tallybook", "--db", office.db_path().c_str(), "ledger", "06", nullptr);
    _exit(127);
  }
  ASSERT_GT(child, 0);
  close(keys_slave);
  std::string shown;
  char buffer[1024];
  for (ssize_t n; shown.find("Y/N") == std::string::npos && (n = read(screen_master, buffer, sizeof buffer)) > 0;)
    shown.append(buffer, std::size_t(n));
  ASSERT_THAT(shown, HasSubstr("Y/N")) << "the date dialog waits for the operator";
  close(keys_master);
  while (read(screen_master, buffer, sizeof buffer) > 0) {
  }
  int status = 0;
  waitpid(child, &status, 0);
  close(screen_master);
  ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
  EXPECT_EQ(WTERMSIG(status), SIGHUP);
}

TEST(NcursesTerminal, AnInputThatIsNoTerminalIsAOneLineError) {
  testing::TestOffice office;
  const auto said = office.folder() / "said.txt";
  pid_t child = fork();
  if (child == 0) {
    rlimit cpu{20, 20};  // a program spinning on the input that never comes is stopped by its limit of CPU time
    setrlimit(RLIMIT_CPU, &cpu);
    int nothing = open("/dev/null", O_RDONLY), told = open(said.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(nothing, STDIN_FILENO);
    dup2(told, STDOUT_FILENO);
    dup2(told, STDERR_FILENO);
    setenv("TERM", "xterm", 1);
    execl(TALLYBOOK_BINARY, "tallybook", "--db", office.db_path().c_str(), "ledger", "06", nullptr);
    _exit(127);
  }
  ASSERT_GT(child, 0);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 2);
  EXPECT_EQ(testing::file_bytes(said),
            "tallybook: standard input is not a terminal: run the program at the operator's terminal, "
            "or give it a script with --script FILE\n");
}

}  // namespace
}  // namespace tb
