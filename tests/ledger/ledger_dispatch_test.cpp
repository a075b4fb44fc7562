// The ledger's dispatch: each code and mode reaches its function, unknown combinations
// return at once without a screen, and the printer is used only by the printouts.
#include <gtest/gtest.h>

#include <fstream>

#include "ledger/ledger_run.h"
#include "support/process.h"

namespace tb::testing {
namespace {

// Runs the ledger with code and mode pairs and tells which function answered by the title it left
// on row 2. The table's runs get an empty script, so a function that asks its first question ends
// the script, while a pair that reaches no function returns with the screen blank. The printer is
// checked from two sides: whether a job was opened, and that no file came of it. A last test
// starts the program as a separate process with no ledger arguments and reads the stored score
// back, which shows the defaults at work.
struct DispatchCase {
  const char* code;
  const char* mode;
  const char* sport;
  const char* title;  // on row 2 at column 24; empty: nothing shown
  bool prints;
  const char* comment;
};

TEST(LedgerDispatch, CodeAndModeSelectTheFunction) {
  const DispatchCase cases[] = {
      {"06", " ", "1", "ENTER FINAL SCORES", false, "06 with any mode"},
      {"06", "Q", "6", "ENTER FINAL SCORES", false, "06 baseball"},
      {"07", "D", "1", "VERIFY ENTERED SCORES", false, "07 D"},
      {"07", "P", "1", "PRINT FINAL SCORES", true, "07 P"},
      {"07", "X", "1", "", false, "07 with mode X returns at once"},
      {"07", "d", "1", "", false, "modes are upper case"},
      {"08", " ", "1", "ACCOUNT FILE ADD", false, "08"},
      {"09", "V", "1", "ACCOUNT FILE VERIFY", false, "09 V"},
      {"09", "D", "1", "ACCOUNT DELETION", false, "09 D"},
      {"09", "E", "1", "ACCOUNT EDITING", false, "09 with another mode"},
      {"10", "P", "1", "ACCOUNT FILE PRINT", true, "10 P"},
      {"10", " ", "1", "ACCOUNT FILE PRINT", true, "10 with another mode still prints its job"},
      {"11", " ", "1", "", false, "an unknown code"},
      {"", "", "", "", false, "empty parameters"},
  };
  for (const auto& c : cases) {
    TestOffice office;
    auto run = run_ledger(office, c.code, c.sport, c.mode, {});
    std::string title = run.screen.text_at(2, 24, 23);
    // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole string is
    // erased and compares equal to the table's empty title.
    title.erase(title.find_last_not_of(' ') + 1);
    EXPECT_EQ(title, c.title) << c.comment;
    EXPECT_EQ(run.script_ended, *c.title != '\0') << c.comment << ": a function waits for the operator";
    EXPECT_EQ(office.printer().last_job().has_value(), c.prints) << c.comment << ": only a printout opens a job";
    EXPECT_TRUE(office.printed().empty()) << c.comment << ": a job that printed nothing leaves no file";
    if (!*c.title) {
      for (int r = 1; r <= 24; ++r) EXPECT_EQ(run.screen.row_text(r), "") << c.comment << " row " << r;
    }
  }
}

TEST(LedgerDispatch, CommandLineRunsTheLedgerWithItsDefaults) {
  TestOffice office;
  put_games(office, '1', 101, 1);
  const auto script = office.folder() / "script.txt";
  {
    // The inner block closes the stream, so the script is complete on disk before the other
    // process opens it.
    std::ofstream out(script);
    out << "Y\n101\n3\n4\n999\n";
  }
  // The clock must fall on the date put_games files its teams under, since no date is passed and
  // the ledger takes today's. Of the typed answers, the 3 is the score expected on team 101.
  Ended ran = run_to_end(
      {.args = {TALLYBOOK_BINARY, "--db", office.db_path().string(), "--script", script.string(), "ledger"},
       .environment = {"TALLYBOOK_NOW=2612211200"}});
  ASSERT_EQ(ran.status, 0) << ran.output;
  EXPECT_EQ(office.line(line_key(Sport('1'), kDate, 101)).get(line::final_score), 3)
      << "code 06, today's date and sport 1 by default";
}

}  // namespace
}  // namespace tb::testing
