// A program started from its argument list gets every argument, path and setting as it is
// written: a folder named with a space and both quotes breaks any shell string it is pasted
// into, and must not break these.
#include "support/process.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>

#include "support/cli.h"
#include "support/fresh_folder.h"
#include "support/killed_program.h"

namespace tb::testing {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

std::vector<std::string> lines_of(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class ProcessInAnAwkwardFolder : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directory(awkward); }

  // `awkward` is built from this folder's path, so this member has to be declared first.
  FreshFolder scratch;
  const std::filesystem::path awkward = scratch / "the office's \"books\"";
};

TEST_F(ProcessInAnAwkwardFolder, ArgumentsAndStandardErrorGoWhereTheyAreNamed) {
  const auto db = awkward / "office.db", said = awkward / "said.txt";
  // No error file is named, so an error message would land in `output` and show in the failure
  // text.
  Ended made = run_to_end({.args = {TALLYBOOK_BINARY, "--db", db.string(), "init"}});
  EXPECT_EQ(made.status, 0) << made.output;
  EXPECT_TRUE(std::filesystem::exists(db)) << "the office is where --db named it";

  const auto none = awkward / "no office.db";
  // The office named here was not made, so the program has something to say on standard error.
  Ended refused = run_to_end({.args = {TALLYBOOK_BINARY, "--db", none.string(), "export", "LINEFILE"},
                              .error_file = said});
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.output, "") << "standard error went to its file";
  EXPECT_THAT(file_bytes(said), HasSubstr("no office at " + none.string()));
}

TEST_F(ProcessInAnAwkwardFolder, StandardInputFromAStringOrAFile) {
  const std::string typed = "Y\n101\n  3\n";
  // cat gives back its input byte for byte, so a lost leading space or newline would show; it ends
  // because `wait` closes its input.
  EXPECT_EQ(run_to_end({.args = {"/bin/cat"}}, typed).output, typed);
  const auto script = awkward / "script.txt";
  // The unnamed stream is closed at the end of this statement, so the text is in the file before
  // cat opens it.
  std::ofstream(script) << "from the file's 'lines'\n";
  EXPECT_EQ(run_to_end({.args = {"/bin/cat"}, .input_file = script}).output, "from the file's 'lines'\n");
}

TEST_F(ProcessInAnAwkwardFolder, RunsInItsFolderWithItsOwnSettings) {
  // The folder is made canonical because the path printed has symbolic links resolved, and the
  // temporary folder may lie behind one.
  EXPECT_EQ(run_to_end({.args = {"/bin/pwd"}, .folder = awkward}).output,
            std::filesystem::canonical(awkward).string() + "\n");

  // Set in the test's own process, since the child's environment is built from it: one name to
  // pass through, one to drop and one to replace.
  setenv("TALLYBOOK_KEPT", "inherited", 1);
  setenv("TALLYBOOK_DROPPED", "inherited", 1);
  setenv("TALLYBOOK_NOW", "2612211030", 1);
  Ended env = run_to_end({.args = {"/usr/bin/env"},
                          .environment = {"TALLYBOOK_NOW=2612221030", "TALLYBOOK_PRINTER=" + awkward.string()},
                          .unset = {"TALLYBOOK_DROPPED"}});
  // Taken back before the checks, so that later tests in this process do not inherit them.
  unsetenv("TALLYBOOK_KEPT");
  unsetenv("TALLYBOOK_DROPPED");
  unsetenv("TALLYBOOK_NOW");
  const std::vector<std::string> settings = lines_of(env.output);
  EXPECT_THAT(settings, Contains("TALLYBOOK_KEPT=inherited"));
  EXPECT_THAT(settings, Not(Contains(StartsWith("TALLYBOOK_DROPPED="))));
  EXPECT_THAT(settings, Contains(StartsWith("TALLYBOOK_NOW=")).Times(1)) << "set anew, not twice";
  EXPECT_THAT(settings, Contains("TALLYBOOK_NOW=2612221030"));
  EXPECT_THAT(settings, Contains("TALLYBOOK_PRINTER=" + awkward.string()));
}

// A program killed while it waits is told apart from one that had ended; a program that
// stopped reading its input makes typing fail, not end the test.
TEST(Process, KilledOrEndedAndTypingToAnEndedProgram) {
  // cat reads until its input ends, and the pipe stays open here, so it is still waiting when it
  // is killed.
  Process waiting({.args = {"/bin/cat"}});
  EXPECT_TRUE(waiting.type("typed\n"));
  EXPECT_TRUE(waiting.kill_now()) << "cat waits for the rest of its input";

  Process ended({.args = {"/bin/true"}});
  // The first writes may still fit in the pipe while the program is ending, so typing is repeated
  // until the reading end has closed.
  EXPECT_TRUE(wait_for([&] { return !ended.type("typed after the end\n"); })) << "typing never failed";
  EXPECT_FALSE(ended.kill_now());

  Ended status = run_to_end({.args = {TALLYBOOK_BINARY, "--no-such-option"}});
  EXPECT_EQ(status.status, 2) << status.output;
}

}  // namespace
}  // namespace tb::testing
