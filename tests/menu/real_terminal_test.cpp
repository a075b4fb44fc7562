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
  // A key by its tmux name ("C-l"), not followed by Enter.
  void key(const std::string& name) { std::system((tmux_ + " send-keys -t office " + name).c_str()); }
  void resize(int columns, int rows) {
    std::system((tmux_ + " resize-window -t office -x " + std::to_string(columns) + " -y " + std::to_string(rows))
                    .c_str());
  }
  // The pseudo-terminal the program runs on, for writing on its screen behind its back.
  std::string tty() {
    std::string name = output_of(tmux_ + " display-message -p -t office '#{pane_tty}'");
    return name.substr(0, name.find('\n'));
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

// The demo office made and the menu opened on it in a pane of 80x24; false when tmux cannot.
bool open_demo_menu(TestOffice& scratch, TmuxPane& tmux, std::string& tallybook, std::string& why) {
  const std::string db = (scratch.folder() / "demo" / "tallybook.db").string();
  tallybook = "TALLYBOOK_NOW=2612211030 " + std::string(TALLYBOOK_BINARY) + " --db '" + db + "'";
  std::filesystem::create_directories(scratch.folder() / "demo");
  if (std::system((tallybook + " init --demo >/dev/null").c_str()) != 0) {
    why = "init --demo failed";
    return false;
  }
  return tmux.start(tallybook + "; echo tallybook-ended $?; sleep 60", why);
}

// The demo office that `make run` opens: its NFL game 101 (JETS) against 102 (PATRIOTS)
// stands on the clock's date.
TEST(RealTerminal, DemoOfficeMenuIntoFinalScoreEntryStoresTheScore) {
  TestOffice scratch;
  TmuxPane tmux(scratch.folder());
  std::string tallybook, why;
  if (!open_demo_menu(scratch, tmux, tallybook, why)) GTEST_SKIP() << "tmux cannot start a session here: " << why;

  tmux.wait_for("Function ?");
  tmux.keys("06");
  auto asked = pane_rows(tmux.wait_for("Sport ?"));
  ASSERT_GE(asked.size(), 24u);
  EXPECT_EQ(asked[23], "Sport ? 1  1=NBA 2=NCAA HOOPS 3=NFL 4=NCAA FOOTBALL 5=WFL 6=BASEBALL 7=HOCKEY");
  tmux.keys("3");
  tmux.wait_for("Same Date ?");
  tmux.keys("Y");
  auto entry = pane_rows(tmux.wait_for("GAME #"));
  EXPECT_EQ(entry[0], std::string(66, ' ') + "999 Ends Entry") << "the way out, above the title";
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

// Something else writes on the terminal, then the operator types Ctrl-L; the window is made
// smaller than 80x24, then large again. Each time the menu stands whole, waiting as before.
TEST(RealTerminal, CtrlLAndAResizedWindowDrawTheScreenAnew) {
  TestOffice scratch;
  TmuxPane tmux(scratch.folder());
  std::string tallybook, why;
  if (!open_demo_menu(scratch, tmux, tallybook, why)) GTEST_SKIP() << "tmux cannot start a session here: " << why;
  const auto menu = pane_rows(tmux.wait_for("Function ?"));
  ASSERT_GE(menu.size(), 24u);

  std::system(("printf '\\033[HSCRIBBLED OVER THE MENU\\033[12;5HSCRIBBLE' > " + tmux.tty()).c_str());
  tmux.wait_for("SCRIBBLED");
  tmux.key("C-l");
  auto repainted = pane_rows(tmux.wait_for("OFFICE MENU"));
  for (int tries = 0; tries < 100 && repainted != menu; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    repainted = pane_rows(tmux.pane());
  }
  EXPECT_EQ(repainted, menu) << "Ctrl-L draws the whole menu again";

  tmux.resize(70, 20);
  tmux.wait_for("needs at least 80 columns and 24 rows");
  tmux.keys("99");  // ignored while the window is too small
  tmux.resize(80, 24);
  auto restored = pane_rows(tmux.wait_for("OFFICE MENU"));
  for (int tries = 0; tries < 100 && restored != menu; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    restored = pane_rows(tmux.pane());
  }
  EXPECT_EQ(restored, menu) << "the menu again, its field empty";
  tmux.keys("99");
  tmux.wait_for("tallybook-ended 0");
}

}  // namespace
}  // namespace tb::testing
