// A program run from the command line on the scripted terminal: the transcript it writes,
// and the end of the script (exit status 3, the message, committed units kept and the
// open one rolled back). A small program made for the test stands in for the five.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "common/storage/indexed_file.h"
#include "common/storage/unit_of_work.h"
#include "support/cli.h"
#include "support/record_builders.h"
#include "support/test_office.h"
#include "tools/command_line.h"
#include "tools/program_run.h"

namespace tb {
namespace {

using ::testing::HasSubstr;

// Commits one pitcher, then writes another inside a unit that is still open while it
// asks for one field; with an answer it commits the second and changes its parameter.
const Program kTwoUnits{
    "twounits", {{Parameter::kSchedDate, ""}, {Parameter::kSport, "1"}},
    [](Platform& platform, CallParameters& params) {
      PitcherFile file(platform.office);
      {
        UnitOfWork unit(platform.office);
        EXPECT_TRUE(file.write(testing::pitcher(1, "FIRST")).is_ok());
        unit.commit();
      }
      UnitOfWork unit(platform.office);
      EXPECT_TRUE(file.write(testing::pitcher(2, "SECOND")).is_ok());
      platform.terminal.put(24, 1, "Sport ?");
      std::string typed = platform.terminal.accept(Field{24, 9, 1, FieldKind::kDigits}, params.sport);
      if (!typed.empty()) params.sport = typed;
      platform.terminal.put(24, 9, params.sport);
      unit.commit();
    }};

struct Outcome {
  int status;
  std::string err, transcript;
  bool first, second;
};

Outcome run_two_units(const std::string& script, std::vector<std::string> params = {}) {
  testing::TestOffice test;
  auto script_path = test.folder() / "script.txt";
  auto screens_path = test.folder() / "screens.txt";
  std::ofstream(script_path) << script;
  ProgramRun run{test.db_path(), test.folder() / "print", script_path.string(), screens_path.string(), params};
  std::istringstream in;
  std::ostringstream err;
  Outcome outcome;
  outcome.status = run_program(kTwoUnits, run, test.clock(), in, err);
  outcome.err = err.str();
  outcome.transcript = testing::file_bytes(screens_path);
  PitcherFile file(test.office());
  PitcherRecord record;
  outcome.first = file.read("001", record).is_ok();
  outcome.second = file.read("002", record).is_ok();
  return outcome;
}

std::string screen_block(const std::string& heading, const std::string& row24) {
  std::string block = heading + "\n";
  for (int row = 1; row <= 23; ++row) block += "\n";
  return block + row24 + "\n";
}

TEST(ProgramRun, AScriptThatEndsStopsTheProgramWithStatusThree) {
  Outcome outcome = run_two_units("");
  EXPECT_EQ(outcome.status, kExitScriptEnded);
  EXPECT_EQ(outcome.err, "script ended at accept 1 (24,9)\n");
  EXPECT_TRUE(outcome.first) << "the unit committed before the accept stays";
  EXPECT_FALSE(outcome.second) << "the unit open at the accept is rolled back";
  EXPECT_EQ(outcome.transcript, screen_block("--- accept 1 at 24,9 width 1 ---", "Sport ? 1"));
}

TEST(ProgramRun, TheTranscriptEndsWithTheScreenAndTheParametersOnReturn) {
  Outcome outcome = run_two_units("6\n", {"261221"});
  EXPECT_EQ(outcome.status, kExitOk);
  EXPECT_EQ(outcome.err, "");
  EXPECT_TRUE(outcome.first && outcome.second);
  EXPECT_EQ(outcome.transcript, screen_block("--- accept 1 at 24,9 width 1 ---", "Sport ? 1") +
                                    screen_block("--- return ---", "Sport ? 6") + "params: 261221 6\n")
      << "the given date stays, the sport is the one typed";
}

TEST(ProgramRun, TooManyParametersAreAUsageError) {
  testing::TestOffice test;
  ProgramRun run{test.db_path(), test.folder() / "print", "-", std::nullopt, {"261221", "1", "X"}};
  std::istringstream in;
  std::ostringstream err;
  EXPECT_THROW(run_program(kTwoUnits, run, test.clock(), in, err), std::invalid_argument);
}

TEST(ProgramRun, APrintThatFailedEndsTheRunWithStatusTwoAndItsReason) {
  testing::TestOffice office;
  office.put(testing::team('1', 101, "HAWKS"));
  office.put(testing::team('1', 102, "BULLS"));
  const auto not_a_folder = office.folder() / "print-here";
  std::ofstream(not_a_folder) << "a file";
  const auto script = office.folder() / "script.txt";
  std::ofstream(script) << "Y\n101\nx\n";
  auto result = testing::cli({"--db", office.db_path().string(), "--printer", not_a_folder.string(), "--script",
                              script.string(), "ledger", "07", "261221", "1", "P"});
  EXPECT_EQ(result.status, kExitUsage);
  EXPECT_THAT(result.err, HasSubstr("cannot print into " + not_a_folder.string()));
}

// The transcript written into the script being read would be read back without end and
// fill the disk: one file under another name is refused before anything is written.
TEST(ProgramRun, AScriptAndATranscriptThatAreOneFileAreRefused) {
  testing::TestOffice office;
  const auto script = office.folder() / "script.txt", linked = office.folder() / "screens.txt";
  std::ofstream(script) << "6\n";
  std::filesystem::create_hard_link(script, linked);
  auto result = testing::cli({"--db", office.db_path().string(), "--script", script.string(), "--screens",
                              linked.string(), "ledger", "06"});
  EXPECT_EQ(result.status, kExitUsage);
  EXPECT_THAT(result.err, HasSubstr("--script and --screens are the same file"));
  EXPECT_EQ(testing::file_bytes(script), "6\n") << "the script is left as it was";
}

TEST(ProgramRun, AScriptOnStandardInputFedFromTheTranscriptIsRefused) {
  testing::TestOffice office;
  const auto screens = office.folder() / "screens.txt";
  std::ofstream(screens) << "6\n";
  pid_t child = fork();
  if (child == 0) {
    int fd = open(screens.c_str(), O_RDONLY);
    dup2(fd, STDIN_FILENO);
    alarm(60);  // a run that reads its own transcript is stopped, not left to fill the disk
    execl(TALLYBOOK_BINARY, "tallybook", "--db", office.db_path().c_str(), "--script", "-", "--screens",
          screens.c_str(), "ledger", "06", nullptr);
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), kExitUsage);
  EXPECT_EQ(testing::file_bytes(screens), "6\n");
}

}  // namespace
}  // namespace tb
