// The office on a real terminal: tallybook runs in a tmux pane of 80x24, the keys are
// sent as an operator types them, and the pane is read back as the operator sees it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "ledger/ledger_run.h"

namespace tb::testing {
namespace {

// Runs a shell command and returns what it wrote on its standard output.
std::string output_of(const std::string& command, int* status = nullptr) {
  std::string text;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return text;
  char buffer[4096];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
  int rc = pclose(pipe);
  if (status) *status = rc;
  return text;
}

// A tmux server of its own (own socket, no configuration), ended with the test.
class TmuxPane {
 public:
  explicit TmuxPane(const std::filesystem::path& folder)
      : tmux_("tmux -S '" + (folder / "tmux.socket").string() + "' -f /dev/null") {}
  ~TmuxPane() { std::system((tmux_ + " kill-server >/dev/null 2>&1").c_str()); }

  // Starts `command` in a detached 80x24 session; false (with the reason) when tmux cannot.
  bool start(const std::string& command, std::string& why) {
    int status = 0;
    why = output_of(tmux_ + " new-session -d -s office -x 80 -y 24 \"" + command + "\" 2>&1", &status);
    return status == 0;
  }
  void keys(const std::string& typed) {
    std::system((tmux_ + " send-keys -t office -l '" + typed + "'").c_str());
    std::system((tmux_ + " send-keys -t office Enter").c_str());
  }
  std::string pane() { return output_of(tmux_ + " capture-pane -p -t office"); }
  // Waits until the pane shows `text`; returns the pane as it then stands.
  std::string wait_for(const std::string& text) {
    std::string shown;
    for (int tries = 0; tries < 200; ++tries) {
      shown = pane();
      if (shown.find(text) != std::string::npos) return shown;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ADD_FAILURE() << "the pane never showed \"" << text << "\"; it shows:\n" << shown;
    return shown;
  }

 private:
  std::string tmux_;
};

std::vector<std::string> pane_rows(const std::string& pane) { return printed_lines(pane); }

// The demo office that `make run` opens: its NFL game 101 (JETS) against 102 (PATRIOTS)
// stands on the clock's date.
// The command that runs tallybook on a new demo office in the scratch folder, the clock at
// 26/12/21 10:30.
std::string demo_office_command(const TestOffice& scratch) {
  const std::string db = (scratch.folder() / "demo" / "tallybook.db").string();
  const std::string tallybook = "TALLYBOOK_NOW=2612211030 " + std::string(TALLYBOOK_BINARY) + " --db '" + db + "'";
  std::filesystem::create_directories(scratch.folder() / "demo");
  EXPECT_EQ(std::system((tallybook + " init --demo >/dev/null").c_str()), 0);
  return tallybook;
}

TEST(RealTerminal, DemoOfficeMenuIntoFinalScoreEntryStoresTheScore) {
  TestOffice scratch;
  const std::string tallybook = demo_office_command(scratch);
  ASSERT_FALSE(HasFailure()) << "init --demo";
  TmuxPane tmux(scratch.folder());
  std::string why;
  if (!tmux.start(tallybook + "; echo tallybook-ended $?; sleep 60", why))
    GTEST_SKIP() << "tmux cannot start a session here: " << why;

  tmux.wait_for("Function ?");
  tmux.keys("06");
  tmux.wait_for("Sport ?");
  tmux.keys("3");
  tmux.wait_for("Same Date ?");
  tmux.keys("Y");
  tmux.wait_for("GAME #");
  tmux.keys("101");
  tmux.keys("98");
  tmux.keys("105");
  auto rows = pane_rows(tmux.wait_for("103"));
  ASSERT_GE(rows.size(), 12u);
  EXPECT_EQ(rows[1].substr(23, 18), "ENTER FINAL SCORES");
  EXPECT_EQ(rows[8], row_of({{10, "101"}, {17, "JETS"}, {36, "98"}}));
  EXPECT_EQ(rows[9], row_of({{10, "102"}, {17, "PATRIOTS"}, {35, "105"}}));
  EXPECT_EQ(rows[11], row_of({{10, "103"}})) << "the next odd team offered";
  tmux.keys("999");
  tmux.wait_for("OFFICE MENU");
  tmux.keys("99");
  tmux.wait_for("tallybook-ended 0");

  int status = 0;
  const std::string exported = output_of(tallybook + " export LINEFILE 2>&1", &status);
  ASSERT_EQ(status, 0) << exported;
  const std::pair<int, const char*> stored[] = {{101, "098"}, {102, "105"}};
  for (const auto& [team_no, score] : stored) {
    bool found = false;
    for (const auto& line : printed_lines(exported))
      if (line.starts_with(line_key(Sport('3'), kDate, team_no))) {
        found = true;
        EXPECT_EQ(line.substr(184, 3), score) << "final_score of " << team_no << " as exported";
      }
    EXPECT_TRUE(found) << team_no << " in\n" << exported;
  }
}

// One wager at the counter of the demo office: "01" from the menu, KNICKS +2 to win 100
// for GARCIA, the recap, and the record and the counter on file as exported.
TEST(RealTerminal, DemoOfficeMenuIntoWagerEntryTakesAStraightBet) {
  TestOffice scratch;
  const std::string tallybook = demo_office_command(scratch);
  ASSERT_FALSE(HasFailure()) << "init --demo";
  TmuxPane tmux(scratch.folder());
  std::string why;
  if (!tmux.start(tallybook + "; echo tallybook-ended $?; sleep 60", why))
    GTEST_SKIP() << "tmux cannot start a session here: " << why;

  tmux.wait_for("Function ?");
  tmux.keys("01");
  tmux.wait_for("Sport ?");
  tmux.keys("1");
  tmux.wait_for("Same Date ?");
  tmux.keys("Y");
  tmux.keys("1003");
  tmux.wait_for("GARCIA");
  tmux.keys("1");
  tmux.keys("1");
  tmux.keys("503");
  tmux.wait_for("KNICKS");
  tmux.keys("100");
  tmux.keys("7");
  tmux.keys("9");
  auto rows = pane_rows(tmux.wait_for("Enter to Continue"));
  ASSERT_GE(rows.size(), 22u);
  EXPECT_EQ(rows[6], row_of({{3, "1"}, {9, "503"}, {16, "KNICKS"}, {28, "STR"}, {37, "100"}, {54, "+ 2.0"},
                             {69, "10:30"}}))
      << "the recap";
  EXPECT_EQ(rows[21].substr(21, 6), "GARCIA");
  tmux.keys("");
  tmux.keys("9999");
  tmux.wait_for("OFFICE MENU");
  tmux.keys("99");
  tmux.wait_for("tallybook-ended 0");

  int status = 0;
  const std::string wagers = output_of(tallybook + " export CUSTFILE 2>&1", &status);
  ASSERT_EQ(status, 0) << wagers;
  bool found = false;
  for (const auto& line : printed_lines(wagers))
    if (line.starts_with("100326122115031")) {
      found = true;
      EXPECT_EQ(line.substr(22, 3), "STR");
      EXPECT_EQ(line.substr(27, 6), "000100") << "the stake";
      EXPECT_EQ(line.substr(150, 1), "0") << "open";
    }
  EXPECT_TRUE(found) << wagers;
  const std::string schedule = output_of(tallybook + " export LINEFILE 2>&1", &status);
  for (const auto& line : printed_lines(schedule))
    if (line.starts_with(line_key(Sport('1'), kDate, 503))) EXPECT_EQ(line.substr(197, 7), "0000100") << "straight_handle";
}

}  // namespace
}  // namespace tb::testing
