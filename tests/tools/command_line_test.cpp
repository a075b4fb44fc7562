// The command line's exit statuses and its refusal to open anything but a TALLYBOOK office.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>

#include "support/cli.h"
#include "support/process.h"
#include "support/test_office.h"
#include "tools/command_line.h"

namespace tb {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

using testing::cli;

// Works on the file through SQLite directly, past the program's own checks, to build what the
// program would never make. Opening creates a database where none stands, so it serves both for a
// new file and for changing an office. A failed assertion leaves only this helper; the calling
// test records the failure and goes on.
void run_sql(const std::filesystem::path& db, const char* sql) {
  sqlite3* handle = nullptr;
  ASSERT_EQ(sqlite3_open(db.c_str(), &handle), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(handle, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  sqlite3_close(handle);
}

TEST(CommandLine, OfficeErrorsAreOneLineAndChangeNothing) {
  struct Case {
    const char* comment;
    // Called with a path where nothing stands yet; the first case leaves it so.
    std::function<void(const std::filesystem::path&)> make;  // what stands at the path
    std::string message;                                      // part of the one line on stderr
  };
  const Case cases[] = {
      {"no office at all", [](auto&) {}, "no office at "},
      {"a text file",
       [](auto& path) { std::ofstream(path) << "this is not a database\n"; },
       " is not a TALLYBOOK office"},
      {"an empty file", [](auto& path) { std::ofstream{path}; }, " is not a TALLYBOOK office"},
      {"a database of something else",
       [](auto& path) { run_sql(path, "CREATE TABLE t (x); INSERT INTO t VALUES (1);"); },
       " is not a TALLYBOOK office"},
      {"an office that lost a file",
       [](auto& path) {
         // Starts from a complete office and takes one table away, so the file is still recognised
         // as an office and the message has to name the lost file instead of calling the whole
         // thing foreign.
         ASSERT_EQ(cli({"--db", path.string(), "init"}).status, 0);
         run_sql(path, "DROP TABLE PITCHERS;");
       },
       " has no PITCHERS"},
  };
  // One command that reads the office and two that write to it. The schedule file is one from the
  // source tree, so that a refusal comes from the office and not from a missing CSV file.
  const std::vector<std::vector<std::string>> commands = {
      {"export", "LINEFILE"}, {"import", "SCORFILE"}, {"schedule", TALLYBOOK_SOURCE_DIR "/examples/schedule.csv"}};
  for (const auto& c : cases) {
    for (const auto& command : commands) {
      // A new folder for every pairing of case and command, so nothing one command left could hide
      // what the next one does.
      testing::TestOffice test;  // only for its folder
      auto path = test.folder() / "office-under-test.db";
      c.make(path);
      // Taken after the case has set up its file and before the command runs, so a difference can
      // only come from the command. The names catch a database or journal file newly created; the
      // bytes catch a change inside the file that was there.
      auto before_names = testing::folder_names(test.folder());
      auto before_bytes = testing::file_bytes(path);
      std::vector<std::string> args = {"--db", path.string()};
      args.insert(args.end(), command.begin(), command.end());
      auto result = cli(args, "1101000000\n");
      EXPECT_EQ(result.status, 2) << c.comment << ": " << command[0];
      EXPECT_THAT(result.err, HasSubstr(c.message)) << c.comment;
      EXPECT_THAT(result.err, HasSubstr(path.string())) << c.comment << ": names the path";
      EXPECT_THAT(result.err, HasSubstr("tallybook init")) << c.comment << ": says what to do";
      EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << c.comment << ": one line";
      EXPECT_EQ(testing::folder_names(test.folder()), before_names) << c.comment << ": nothing created";
      EXPECT_EQ(testing::file_bytes(path), before_bytes) << c.comment << ": nothing changed";
    }
  }
}

TEST(CommandLine, ExitStatusSaysHowTheCommandEnded) {
  testing::TestOffice test;
  const std::string db = (test.folder() / "cli.db").string();
  const std::string script = (test.folder() / "script.txt").string();
  // The same file under another spelling, with a `.` in the path: comparing the two arguments as
  // text would find them different and let the transcript overwrite the script.
  const std::string same_script = (test.folder() / "." / "script.txt").string();
  std::ofstream(script) << "Y\n";
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* comment;
  };
  // In order: the office made by the first case is used by the later ones.
  const Case cases[] = {
      {{"--db", db, "init"}, 0, "a new office"},
      {{"--db", db, "export", "LINEFILE"}, 0, "an export"},
      {{}, 2, "no command"},
      {{"--db"}, 2, "an option without its value"},
      {{"--colour", "export", "LINEFILE"}, 2, "an unknown option"},
      {{"--db", db, "ledgr"}, 2, "no such program or command"},
      {{"--db", db, "init", "--demo", "x"}, 2, "init takes only --demo"},
      {{"--db", db, "init"}, 2, "init refuses an existing office"},
      {{"--db", db, "export", "SCOREFILE"}, 2, "no such file"},
      {{"--db", db, "export"}, 2, "export without a file name"},
      {{"--db", db, "import", "SCORFILE", "--merge"}, 2, "import knows only --replace"},
      {{"--db", db, "schedule", "/no/such.csv"}, 2, "a schedule file that cannot be read"},
      {{"--db", db, "--screens", "t.txt", "export", "LINEFILE"}, 2, "--screens without --script"},
      {{"--db", db, "--script", script, "--screens", same_script, "ledger"}, 2,
       "a transcript written over its own script would never end"},
  };
  // The second run in the message happens only when the check fails. It then acts on what the
  // first run left: had the opening init made its office but returned a wrong status, the message
  // would show the refusal of an existing office.
  for (const auto& c : cases) EXPECT_EQ(cli(c.args).status, c.status) << c.comment << "\n" << cli(c.args).err;
}

TEST(CommandLine, TheOfficeIsNamedByDbElseBySettingElseInTheCurrentFolder) {
  testing::TestOffice test;
  auto by_setting = test.folder() / "setting.db", by_option = test.folder() / "option.db";
  std::istringstream in;
  std::ostringstream out, err;
  // The settings are handed over as a value, so the first two steps run inside the test process
  // without touching its environment.
  Settings settings{by_setting.string(), "", "2612221030"};
  ASSERT_EQ(run_command_line({"init"}, settings, in, out, err), 0) << err.str();
  EXPECT_TRUE(std::filesystem::exists(by_setting)) << "TALLYBOOK_DB names the office";
  // The setting is still in force here and names an office that now exists. Were it to win over
  // the option, init would be refused with 2.
  ASSERT_EQ(run_command_line({"--db", by_option.string(), "init"}, settings, in, out, err), 0) << err.str();
  EXPECT_TRUE(std::filesystem::exists(by_option)) << "--db comes first";
  // Run as a process of its own, because the fallback depends on the current folder, which can be
  // set for a child without moving the test itself.
  const testing::Ended named = testing::run_to_end({.args = {TALLYBOOK_BINARY, "init"},
                                                   .environment = {"TALLYBOOK_DB=", "TALLYBOOK_NOW=2612221030"},
                                                   .folder = test.folder()});
  ASSERT_EQ(named.status, 0) << named.output;
  EXPECT_TRUE(std::filesystem::exists(test.folder() / "tallybook.db")) << "else tallybook.db in the current folder";
}

// The print folder: `--printer DIR`, else the setting TALLYBOOK_PRINTER, else print/ beside
// the office, wherever the command is run from. Each case prints the account balances of
// the demo office and looks where the job landed.
TEST(CommandLine, ReportsLandInThePrinterFolderElseTheSettingElseBesideTheOffice) {
  struct Case {
    bool option, setting;
    const char* lands_in;  // "option", "setting" or "office/print"
    const char* comment;
  };
  const Case cases[] = {
      {true, false, "option", "--printer names the folder"},
      {false, true, "setting", "TALLYBOOK_PRINTER names it"},
      {false, false, "office/print", "neither: print/ beside the office, not in the current folder"},
      {true, true, "option", "--printer comes before the setting"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.comment);
    testing::TestOffice test;  // only for its folder
    const auto folder = test.folder();
    // The office lies one folder below the one the command runs in. Otherwise print/ beside the
    // office and print/ in the current folder would be the same place, and the third case could
    // not tell them apart.
    const std::string db = (folder / "office" / "tallybook.db").string();
    std::filesystem::create_directories(folder / "office");
    ASSERT_EQ(cli({"--db", db, "init", "--demo"}).status, 0);
    std::ofstream(folder / "script.txt") << "1001\n1005\n";
    // Both variables are removed from what the child would inherit, so a setting in the shell of
    // whoever runs the tests cannot decide where the job lands.
    testing::Command command{.args = {TALLYBOOK_BINARY, "--db", db},
                             .environment = {"TALLYBOOK_NOW=2612221030"},
                             .unset = {"TALLYBOOK_DB", "TALLYBOOK_PRINTER"},
                             .folder = folder};
    if (c.setting) command.environment.push_back("TALLYBOOK_PRINTER=" + (folder / "setting").string());
    // The option has to be added before the program's name: after `ledger` it would be taken as a
    // call parameter and name no folder.
    if (c.option) command.args.insert(command.args.end(), {"--printer", (folder / "option").string()});
    command.args.insert(command.args.end(), {"--script", "script.txt", "ledger", "10", "261222", "1", "P"});
    const testing::Ended printed = testing::run_to_end(command);
    EXPECT_EQ(printed.status, 0) << c.comment << "\n" << printed.output;
    // All four places are looked at in every case, so a job written twice or to the wrong one
    // fails too. The last, print/ in the current folder, is expected to hold nothing in any case.
    for (const char* place : {"option", "setting", "office/print", "print"}) {
      std::vector<std::string> jobs;
      if (std::filesystem::exists(folder / place)) jobs = testing::folder_names(folder / place);
      std::vector<std::string> expected;
      // The date and time in the name come from the clock setting: 2612221030 gives 261222 and
      // 103000, the seconds being zero. A place that is not the expected one keeps an empty list,
      // which matches a missing folder as well as an empty one.
      if (std::string_view(place) == c.lands_in) expected = {"261222-103000-001-account-balances.txt"};
      EXPECT_EQ(jobs, expected) << c.comment << ": the jobs in " << place;
    }
  }
}

// The real binary, for the exit status as the shell sees it.
TEST(CommandLine, TheBinaryExitsWithTheStatus) {
  testing::TestOffice test;
  auto db = test.folder() / "binary.db";
  // Each call is a new process, so only the file on disk carries over from one to the next. The
  // order matters: the export that must fail comes before init.
  auto run = [&](const std::vector<std::string>& command) {
    std::vector<std::string> args = {TALLYBOOK_BINARY, "--db", db.string()};
    args.insert(args.end(), command.begin(), command.end());
    return testing::run_to_end({.args = args, .environment = {"TALLYBOOK_NOW=2612221030"}}).status;
  };
  EXPECT_EQ(run({"export", "LINEFILE"}), 2) << "no office yet";
  EXPECT_FALSE(std::filesystem::exists(db)) << "and none made";
  EXPECT_EQ(run({"init", "--demo"}), 0);
  EXPECT_EQ(run({"export", "CUSTFILE"}), 0);
}

// Without a terminal the operator's screen can be drawn on, the program is not called and
// the command says why in the form of every other error.
TEST(CommandLine, AnUnknownTerminalIsAnErrorOfTheCommand) {
  testing::TestOffice test;
  // No script is given, so ledger needs a real terminal, and TERM names one that does not exist.
  const testing::Ended ended = testing::run_to_end(
      {.args = {TALLYBOOK_BINARY, "--db", test.db_path().string(), "ledger", "99"},
       .environment = {"TERM=no-such-terminal"}});
  const std::string& said = ended.output;
  EXPECT_EQ(ended.status, 2);
  EXPECT_THAT(said, StartsWith("tallybook: "));
  EXPECT_THAT(said, HasSubstr("no-such-terminal")) << "the message names the terminal";
  // Counted over the whole output caught, so a second message beside the command's own would fail
  // the test.
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << "one line: " << said;
}

}  // namespace
}  // namespace tb
