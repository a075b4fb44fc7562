// What a newcomer asks the command line: its help, one command's or program's, the version;
// and the words after a program, which stay its call parameters whatever they look like.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "support/cli.h"
#include "support/test_office.h"

namespace tb {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;

using testing::cli;

// All three spellings go through the same checks, on status 0 and an empty standard error too:
// help that was asked for is an answer, not a usage error. The usage text must open the output,
// with no banner before it.
TEST(CommandHelp, TheWholeHelpNamesCommandsProgramsSettingsAndStatuses) {
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--help"}, {"-h"}, {"help"}}) {
    auto result = cli(args);
    EXPECT_EQ(result.status, 0) << args[0];
    EXPECT_EQ(result.err, "") << args[0];
    const std::string& help = result.out;
    EXPECT_THAT(help, StartsWith("usage: tallybook [--db FILE] [--printer DIR] [--script FILE --screens FILE] [menu]\n"));
    // Each part is searched for on its own from the start of the help, so their order is free
    // here. The two program lines end in a newline, which pins them up to the end of the line: a
    // parameter added to ledger or settle has to be added here as well.
    for (const char* part : {
             "tallybook [--db FILE] [--printer DIR] [--script FILE --screens FILE] PROGRAM [PARAM...]",
             "tallybook [--db FILE] init [--demo]", "tallybook [--db FILE] schedule FILE.csv",
             "tallybook [--db FILE] export NAME", "tallybook [--db FILE] import NAME [--replace] < RECORDS",
             "  ledger    [CODE [DATE [SPORT [MODE]]]]\n", "  settle    [P1 [DATE [P3 [P4]]]]\n",
             "  TALLYBOOK_DB ", "  TALLYBOOK_PRINTER ", "  TALLYBOOK_NOW ", "  0  the command", "  2  a usage or office error",
             "  3  the script had no line left"})
      EXPECT_THAT(help, HasSubstr(part)) << args[0];
  }
}

TEST(CommandHelp, AProgramsHelpTellsItsParametersInCallOrderAndItsFunctions) {
  auto result = cli({"help", "ledger"});
  EXPECT_EQ(result.status, 0);
  const std::string& help = result.out;
  const char* in_order[] = {
      "usage: tallybook [--db FILE] [--printer DIR] [--script FILE --screens FILE] ledger [CODE [DATE [SPORT [MODE]]]]\n",
      "  CODE   function code 06 to 10; default \"06\"\n",
      "  DATE   schedule date YYMMDD; default the clock's date\n",
      "  SPORT  sport code 1 to 7 (score functions); default \"1\"\n",
      "  MODE   D, P or V: which function of code 07 or 09; default \" \"\n",
      "  06    ENTER FINAL SCORES      code 06\n",
      "  07D   VERIFY ENTERED SCORES   code 07, mode D\n",
      "  10    ACCOUNT FILE PRINT      code 10, mode P\n",
  };
  // The search for each part starts where the one before was found. If the DATE line stood above
  // the CODE line, the search from CODE on would reach the end without it and fail, though the
  // text is in the help. The assertion stops the test before a failed search could become the next
  // starting point.
  std::size_t at = 0;
  for (const char* part : in_order) {
    std::size_t found = help.find(part, at);
    ASSERT_NE(found, std::string::npos) << "missing or out of order: " << part << "\nin:\n" << help;
    at = found;
  }
  EXPECT_THAT(cli({"help", "settle"}).out, HasSubstr("  P1     not used; default \"  \"\n"));
}

TEST(CommandHelp, ACommandsHelpIsAskedEitherWay) {
  const std::string import_usage = "usage: tallybook [--db FILE] import NAME [--replace] < RECORDS\n";
  struct Case {
    std::vector<std::string> args;
    std::string starts;
  };
  // The row with `--merge` shows which rule wins: import refuses that word with status 2 when run,
  // but once `-h` is among its words the help is given and the rest is not judged.
  const Case cases[] = {
      {{"help", "import"}, import_usage},
      {{"import", "--help"}, import_usage},  // the help even without the file's name
      {{"import", "-h", "LINEFILE", "--merge"}, import_usage},
      {{"init", "-h"}, "usage: tallybook [--db FILE] init [--demo]\n"},
      {{"help", "schedule"}, "usage: tallybook [--db FILE] schedule FILE.csv\n"},
      {{"help", "menu"}, "usage: tallybook [--db FILE] [--printer DIR] [--script FILE --screens FILE] [menu]\n"},
  };
  for (const auto& c : cases) {
    auto result = cli(c.args);
    // The message reads the second word, so a row added to the table needs at least two.
    EXPECT_EQ(result.status, 0) << c.args[0] << ' ' << c.args[1];
    EXPECT_THAT(result.out, StartsWith(c.starts));
  }
}

TEST(CommandHelp, HelpOfNothingKnownIsAUsageError) {
  auto result = cli({"help", "ledgr"});
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.out, "");
  // The reason comes first and the usage after it, both on standard error, so output piped
  // elsewhere stays empty when the name is misspelt.
  EXPECT_THAT(result.err, StartsWith("tallybook: no program or command named ledgr\nusage: tallybook"));
}

TEST(CommandHelp, TheVersionIsOneLine) {
  auto result = cli({"--version"});
  EXPECT_EQ(result.status, 0);
  EXPECT_THAT(result.out, StartsWith("tallybook "));
  // The first newline has to be the last character, which rules out a second line and a missing
  // line end alike. On empty output both sides would wrap to the same largest value and agree, so
  // the check needs the one above it.
  EXPECT_EQ(result.out.find('\n'), result.out.size() - 1) << result.out;
}

// "-h" or "--db" after the program's name is a call parameter as any other word, as the
// program would be called by its caller.
TEST(CommandHelp, WordsAfterAProgramAreItsParameters) {
  testing::TestOffice office;
  const std::string script = (office.folder() / "script.txt").string();
  const std::string screens = (office.folder() / "screens.txt").string();
  // The script is made but left empty. The program returns before it asks for a line, so the run
  // ends with 0 and not with 3, the status for a script that ran out.
  std::ofstream{script};
  // The program's name is the border: the `--db` before it chooses the office, while the one after
  // it must neither replace that office nor be refused as a repeated option.
  auto result = cli({"--db", office.db_path().string(), "--script", script, "--screens", screens, "ledger", "-h",
                     "--db", "x"});
  ASSERT_EQ(result.status, 0) << result.err;
  std::ifstream in(screens);
  std::string transcript((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_THAT(transcript, EndsWith("params: -h --db x  \n")) << "an unknown code returns at once";
}

}  // namespace
}  // namespace tb
