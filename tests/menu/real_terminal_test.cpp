// The office on a real terminal: tallybook runs in a tmux pane of 80x24, the keys are
// sent as an operator types them, and the pane is read back as the operator sees it, its
// emphasis too. tmux is one of the packages the build installs: without it the test fails.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "ledger/ledger_run.h"
#include "support/process.h"

namespace tb::testing {
namespace {

// A tmux server of its own (own socket, no configuration), ended with the test. Every tmux
// command and the keys go to it as arguments, no shell between.
class TmuxPane {
 public:
  explicit TmuxPane(const std::filesystem::path& folder)
      : tmux_{TALLYBOOK_TMUX, "-S", (folder / "tmux.socket").string(), "-f", "/dev/null"} {}
  ~TmuxPane() { tmux({"kill-server"}); }

  // Starts the program in a detached 80x24 session; false (with the reason) when tmux cannot.
  // A shell of fixed words waits for it and shows how it ended ("tallybook-ended 0"): tmux
  // itself at times never collects the exit status of a program that gave its terminal back.
  // The program and its arguments reach that shell as its arguments, never inside its text.
  bool start(const Command& program, std::string& why) {
    std::vector<std::string> args = {"new-session", "-d", "-s", "office", "-x", "80", "-y", "24"};
    for (const std::string& setting : program.environment) args.insert(args.end(), {"-e", setting});
    args.insert(args.end(), {"/bin/sh", "-c", "\"$@\"; echo tallybook-ended $?; exec sleep 60", "sh"});
    args.insert(args.end(), program.args.begin(), program.args.end());
    const Ended started = tmux(args);
    why = started.output;
    return started.status == 0;
  }
  void keys(const std::string& typed) {
    type_only(typed);
    tmux({"send-keys", "-t", "office", "Enter"});
  }
  // Keys without Enter: the field is still being typed into.
  void type_only(const std::string& typed) { tmux({"send-keys", "-t", "office", "-l", typed}); }
  // A key by its tmux name ("C-l"), not followed by Enter.
  void key(const std::string& name) { tmux({"send-keys", "-t", "office", name}); }
  void resize(int columns, int rows) {
    tmux({"resize-window", "-t", "office", "-x", std::to_string(columns), "-y", std::to_string(rows)});
  }
  // The pseudo-terminal the program runs on, for writing on its screen behind its back.
  std::string tty() {
    std::string name = tmux({"display-message", "-p", "-t", "office", "#{pane_tty}"}).output;
    return name.substr(0, name.find('\n'));
  }
  std::string pane() { return tmux({"capture-pane", "-p", "-t", "office"}).output; }
  // The pane with the escape sequences of its emphasis.
  std::string pane_with_emphasis() { return tmux({"capture-pane", "-p", "-e", "-t", "office"}).output; }
  // Waits until the pane shows `text`; returns the pane as it then stands.
  std::string wait_for(const std::string& text) {
    return wait_until([&](const std::string& shown) { return shown.find(text) != std::string::npos; },
                      "\"" + text + "\"");
  }
  // Waits until the pane's row `row` (from 1) reads `text`.
  std::string wait_for_row(int row, const std::string& text) {
    return wait_until(
        [&](const std::string& shown) {
          auto rows = printed_lines(shown);
          return int(rows.size()) >= row && rows[row - 1] == text;
        },
        "\"" + text + "\" on row " + std::to_string(row));
  }

 private:
  std::string wait_until(const std::function<bool(const std::string&)>& shows, const std::string& what) {
    std::string shown;
    for (int tries = 0; tries < 200; ++tries) {
      shown = pane();
      if (shows(shown)) return shown;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ADD_FAILURE() << "the pane never showed " << what << "; it shows:\n" << shown;
    return shown;
  }

  Ended tmux(const std::vector<std::string>& command) {
    std::vector<std::string> args = tmux_;
    args.insert(args.end(), command.begin(), command.end());
    return run_to_end({.args = args});
  }

  std::vector<std::string> tmux_;
};

std::vector<std::string> pane_rows(const std::string& pane) { return printed_lines(pane); }

// Each row of a pane captured with its escape sequences, as "*" for a bright (bold)
// character and " " for any other, trailing spaces removed.
std::vector<std::string> bright_marks(const std::string& pane) {
  std::vector<std::string> rows;
  for (const std::string& line : printed_lines(pane)) {
    std::string marks;
    bool bright = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (line[i] == '\x1b' && i + 1 < line.size() && line[i + 1] == '[') {
        std::size_t end = line.find_first_of("ABCDEFGHJKSTfmnsu", i + 2);
        if (end == std::string::npos) break;
        if (line[end] == 'm') {
          std::stringstream params(line.substr(i + 2, end - i - 2));
          std::string param;
          if (params.peek() == std::char_traits<char>::eof()) bright = false;  // "ESC[m" resets
          while (std::getline(params, param, ';')) {
            if (param.empty() || param == "0" || param == "22") bright = false;
            else if (param == "1") bright = true;
          }
        }
        i = end;
        continue;
      }
      marks += bright ? '*' : ' ';
    }
    marks.erase(marks.find_last_not_of(' ') + 1);
    rows.push_back(marks);
  }
  return rows;
}

// The demo office that `make run` opens: its NFL game 101 (JETS) against 102 (PATRIOTS)
// stands on the clock's date.
// tallybook on the demo office in the scratch folder, with `words`, the clock at 26/12/21 10:30.
Command demo_tallybook(const TestOffice& scratch, const std::vector<std::string>& words = {}) {
  std::vector<std::string> args = {TALLYBOOK_BINARY, "--db", (scratch.folder() / "demo" / "tallybook.db").string()};
  args.insert(args.end(), words.begin(), words.end());
  return {.args = args, .environment = {"TALLYBOOK_NOW=2612211030"}};
}

// Makes the demo office new in the scratch folder.
void make_demo_office(const TestOffice& scratch) {
  std::filesystem::create_directories(scratch.folder() / "demo");
  const Ended made = run_to_end(demo_tallybook(scratch, {"init", "--demo"}));
  EXPECT_EQ(made.status, 0) << made.output;
}

TEST(RealTerminal, DemoOfficeMenuIntoFinalScoreEntryStoresTheScore) {
  TestOffice scratch;
  make_demo_office(scratch);
  ASSERT_FALSE(HasFailure()) << "init --demo";
  TmuxPane tmux(scratch.folder());
  std::string why;
  ASSERT_TRUE(tmux.start(demo_tallybook(scratch), why))
      << "tmux cannot start a session here: " << why;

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
  auto marks = bright_marks(tmux.pane_with_emphasis());
  ASSERT_GE(marks.size(), 4u);
  EXPECT_EQ(marks[3], row_of({{25, "***"}})) << "of the sports on row 4 only the chosen NFL is bright";

  tmux.type_only("10");  // the game number half typed: the keys typed so far stand in the field
  tmux.wait_for_row(9, row_of({{10, "10"}}));
  tmux.keys("1");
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

  const Ended export_run = run_to_end(demo_tallybook(scratch, {"export", "LINEFILE"}));
  const std::string& exported = export_run.output;
  ASSERT_EQ(export_run.status, 0) << exported;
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
  make_demo_office(scratch);
  ASSERT_FALSE(HasFailure()) << "init --demo";
  TmuxPane tmux(scratch.folder());
  std::string why;
  ASSERT_TRUE(tmux.start(demo_tallybook(scratch), why))
      << "tmux cannot start a session here: " << why;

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

  const Ended wagers_export = run_to_end(demo_tallybook(scratch, {"export", "CUSTFILE"}));
  const std::string& wagers = wagers_export.output;
  ASSERT_EQ(wagers_export.status, 0) << wagers;
  bool found = false;
  for (const auto& line : printed_lines(wagers))
    if (line.starts_with("100326122115031")) {
      found = true;
      EXPECT_EQ(line.substr(22, 3), "STR");
      EXPECT_EQ(line.substr(27, 6), "000100") << "the stake";
      EXPECT_EQ(line.substr(150, 1), "0") << "open";
    }
  EXPECT_TRUE(found) << wagers;
  const std::string schedule = run_to_end(demo_tallybook(scratch, {"export", "LINEFILE"})).output;
  for (const auto& line : printed_lines(schedule)) {
    if (line.starts_with(line_key(Sport('1'), kDate, 503))) {
      EXPECT_EQ(line.substr(197, 7), "0000100") << "straight_handle";
    }
  }
}

// From the menu, at the counter of the demo office: the function keys of KNICKS +2 to win
// 100 read back what it risks and wins on row 20 (the captions bright), and 8 at the next
// wager choice shows the day's board over the entry screen, which 9 puts back as it stood.
TEST(RealTerminal, DemoOfficeWagerEntryReadsBackTheRiskAndShowsTheBoard) {
  TestOffice scratch;
  make_demo_office(scratch);
  ASSERT_FALSE(HasFailure()) << "init --demo";
  TmuxPane tmux(scratch.folder());
  std::string why;
  ASSERT_TRUE(tmux.start(demo_tallybook(scratch), why))
      << "tmux cannot start a session here: " << why;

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
  auto keys = pane_rows(tmux.wait_for_row(20, row_of({{13, "Risk 110 To Win 100"}})));
  EXPECT_EQ(keys[17].substr(12, 20), "5=Change Line/Total ") << "under the function keys";
  auto marks = bright_marks(tmux.pane_with_emphasis());
  ASSERT_GE(marks.size(), 20u);
  EXPECT_EQ(marks[19], row_of({{13, "*****"}, {21, "********"}})) << "the captions bright, the figures normal";
  tmux.keys("7");
  const auto entry = pane_rows(tmux.wait_for_row(20, ""));
  ASSERT_GE(entry.size(), 24u);
  EXPECT_EQ(entry[16].substr(2, 66), "1=Straight 2=Total 3=Parlay 4=Teaser 5=Round Robin 8=Board 9=Recap");
  tmux.keys("8");
  tmux.wait_for("Sport ?");
  tmux.keys("");
  auto board = pane_rows(tmux.wait_for("Page 1 Of 1"));
  ASSERT_GE(board.size(), 24u);
  EXPECT_EQ(board[0], std::string(65, ' ') + "9 Back To Entry");
  EXPECT_EQ(board[1].substr(23, 11), "DAY'S BOARD");
  EXPECT_EQ(board[6].substr(0, 16), " 501  LAKERS    ");
  tmux.keys("9");
  auto back = pane_rows(tmux.wait_for("GARCIA"));
  for (int tries = 0; tries < 100 && back != entry; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    back = pane_rows(tmux.pane());
  }
  EXPECT_EQ(back, entry) << "the entry screen as it stood, KNICKS' line on row 7";
  tmux.keys("9");
  tmux.wait_for("Enter to Continue");
  tmux.keys("");
  tmux.keys("9999");
  tmux.wait_for("OFFICE MENU");
  tmux.keys("99");
  tmux.wait_for("tallybook-ended 0");
}

// Something else writes on the terminal, then the operator types Ctrl-L; the window is made
// smaller than 80x24, then large again. Each time the menu stands whole, waiting as before.
TEST(RealTerminal, CtrlLAndAResizedWindowDrawTheScreenAnew) {
  TestOffice scratch;
  make_demo_office(scratch);
  ASSERT_FALSE(HasFailure()) << "init --demo";
  TmuxPane tmux(scratch.folder());
  std::string why;
  ASSERT_TRUE(tmux.start(demo_tallybook(scratch), why))
      << "tmux cannot start a session here: " << why;
  const auto menu = pane_rows(tmux.wait_for("Function ?"));
  ASSERT_GE(menu.size(), 24u);
  auto until_menu = [&] {
    auto shown = pane_rows(tmux.wait_for("OFFICE MENU"));
    for (int tries = 0; tries < 100 && shown != menu; ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      shown = pane_rows(tmux.pane());
    }
    return shown;
  };

  std::ofstream(tmux.tty()) << "\033[HSCRIBBLED OVER THE MENU\033[12;5HSCRIBBLE";
  tmux.wait_for("SCRIBBLED");
  tmux.key("C-l");
  EXPECT_EQ(until_menu(), menu) << "Ctrl-L draws the whole menu again";

  tmux.resize(70, 20);
  tmux.wait_for("needs at least 80 columns and 24 rows");
  tmux.keys("99");  // ignored while the window is too small
  tmux.resize(80, 24);
  EXPECT_EQ(until_menu(), menu) << "the menu again, its field empty";
  tmux.keys("99");
  tmux.wait_for("tallybook-ended 0");
}

// The day's board of the demo office's baseball on the operator's terminal: the games by
// number with the listed pitchers, money lines and the run line, the headings bright.
TEST(RealTerminal, DemoOfficeBoardOfBaseball) {
  TestOffice scratch;
  make_demo_office(scratch);
  ASSERT_FALSE(HasFailure()) << "init --demo";
  TmuxPane tmux(scratch.folder());
  std::string why;
  ASSERT_TRUE(tmux.start(demo_tallybook(scratch), why))
      << "tmux cannot start a session here: " << why;

  tmux.wait_for("Function ?");
  tmux.keys("02");
  tmux.wait_for("Schedule Date ?");
  tmux.keys("");
  tmux.wait_for("Sport ?");
  tmux.keys("6");
  auto board = pane_rows(tmux.wait_for("Page 1 Of 1"));
  ASSERT_GE(board.size(), 24u);
  EXPECT_EQ(board[0], std::string(73, ' ') + "9 Exits");
  EXPECT_EQ(board[1].substr(23, 11), "DAY'S BOARD");
  EXPECT_EQ(board[6], row_of({{2, "901"}, {7, "METS"}, {18, "CLARK"}, {31, "+120"}, {37, "0"}, {43, "8.5"},
                              {48, "-110 OV"}, {58, "0"}}));
  EXPECT_EQ(board[10], row_of({{2, "905"}, {7, "DODGERS"}, {18, "MORAN"}, {29, "RL-1.5"}, {37, "0"}, {43, "7.5"},
                               {48, "+105 UN"}, {58, "0"}}));
  auto marks = bright_marks(tmux.pane_with_emphasis());
  ASSERT_GE(marks.size(), 7u);
  EXPECT_EQ(marks[4], row_of({{2, "***"}, {7, "*********"}, {18, "*******"}, {30, "****"}, {36, "***"},
                              {41, "*****"}, {48, "*****"}, {57, "***"}, {63, "*****"}}))
      << "the headings bright";
  EXPECT_EQ(marks[6], "") << "the games in normal";
  tmux.keys("9");
  tmux.wait_for("OFFICE MENU");
  tmux.keys("99");
  tmux.wait_for("tallybook-ended 0");
}

}  // namespace
}  // namespace tb::testing
