// The operator's terminal on a pseudo-terminal of a chosen size: a screen smaller than the
// office's 80x24 gets a clear message and status 2 instead of a broken screen.
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <string_view>

#include "support/test_office.h"

namespace tb {
namespace {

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
  ASSERT_NE(asked, std::string::npos) << run.shown;
  EXPECT_NE(run.shown.find(kLeaveScreen, asked), std::string::npos) << "the screen is left after Ctrl-C";
}

}  // namespace
}  // namespace tb
