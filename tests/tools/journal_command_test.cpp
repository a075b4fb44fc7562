// `tallybook journal` and `export JOURNAL`: the rows listed in their order with who, when and
// what, kept to days and to one account (whose posted results are summed), as CSV, exported
// as every other file is, and never imported.
#include <gtest/gtest.h>

#include "common/storage/journal.h"
#include "common/storage/unit_of_work.h"
#include "support/cli.h"
#include "support/journal_rows.h"
#include "support/test_office.h"

namespace tb {
namespace {

using testing::cli;

// Every test starts from the same five rows in an office of its own, so the sequence numbers begin
// at 1 each time and the expected rows can be written out as constants.
class JournalCommand : public ::testing::Test {
 protected:
  // The rows cover three days, two accounts and a record that is no account, so that each filter
  // has something to leave out. They are noted in time order, which makes sequence order and date
  // order agree.
  void SetUp() override {
    note("2612221030", "ledger", "add", kCustFileKind, "100100000000000", {"balance=       >+001000"});
    note("2612231200", "settle", "post", kCustFileKind, "100100000000000", {"balance=+001000>+001110"});
    note("2612231200", "settle", "post", kCustFileKind, "100200000000000", {"balance=+000500>+000400"});
    note("2612240900", "settle", "post", kCustFileKind, "100100000000000",
         {"balance=+001110>+000990", "last_activity=+000110>-000120"});
    note("2612240915", "setup", "odds", kLineFileKind, "3000000000", {"straight_odds=11010>10510"});
  }
  void note(std::string_view now, std::string_view program, std::string_view function, const FileKind& file,
            std::string_view key, const ChangeItems& items) {
    // Each row gets its own fixed clock, which is how one test can hold rows of different days and
    // times.
    const Clock clock = Clock::fixed(now);
    // The row is noted inside a unit of work and committed with it. The command under test is
    // given the office by its path and not through office_, so the rows must be committed before
    // it runs.
    UnitOfWork unit(office_.office());
    Journal journal(office_.office(), clock, testing::kClerk, program);
    journal.note(function, file, key, items);
    unit.commit();
  }
  testing::CliResult journal(std::vector<std::string> options) {
    // The --db option goes before the command's name, and the options being tested come after it.
    std::vector<std::string> args{"--db", office_.db_path().string(), "journal"};
    args.insert(args.end(), options.begin(), options.end());
    return cli(args);
  }
  testing::TestOffice office_;
};

// The columns have fixed widths. The clock 2612221030 is shown as 26/12/22 10:30:00, and the blank
// before the > is the balance of an account that did not exist yet.
const std::string kRow1 =
    "0000000001 26/12/22 10:30:00 clerk        pts/7        ledger add      CUSTFILE 100100000000000 "
    "balance=       >+001000\n";
const std::string kRow2 =
    "0000000002 26/12/23 12:00:00 clerk        pts/7        settle post     CUSTFILE 100100000000000 "
    "balance=+001000>+001110\n";
const std::string kRow3 =
    "0000000003 26/12/23 12:00:00 clerk        pts/7        settle post     CUSTFILE 100200000000000 "
    "balance=+000500>+000400\n";
// Two changes in one row are separated by a single space.
const std::string kRow4 =
    "0000000004 26/12/24 09:00:00 clerk        pts/7        settle post     CUSTFILE 100100000000000 "
    "balance=+001110>+000990 last_activity=+000110>-000120\n";
// This key has only ten characters and is padded to the fifteen of an account key, so the changes
// start in the same column on every row.
const std::string kRow5 =
    "0000000005 26/12/24 09:15:00 clerk        pts/7        setup  odds     LINEFILE 3000000000      "
    "straight_odds=11010>10510\n";

TEST_F(JournalCommand, ListsEveryRowInItsOrder) {
  testing::CliResult listed = journal({});
  EXPECT_EQ(listed.status, 0) << listed.err;
  EXPECT_EQ(listed.out, kRow1 + kRow2 + kRow3 + kRow4 + kRow5);
}

TEST_F(JournalCommand, KeepsTheRowsOfTheDaysAndOfTheAccountAsked) {
  struct Case {
    std::vector<std::string> options;
    std::string out;
  };
  // Both dates are inclusive: from and to 261223 gives the two rows of that day. The sum takes
  // only posted rows that pass the filters: 1000 to 1110 is +110 and 1110 to 990 is -120, together
  // -10, while the 1000 the account was added with is left out. An account with no rows still gets
  // its line, with +0, and status 0.
  const Case cases[] = {
      {{"--from", "261223", "--to", "261223"}, kRow2 + kRow3},
      {{"--from", "261224"}, kRow4 + kRow5},
      {{"--to", "261222"}, kRow1},
      // The account's rows, and what settlement posted to it: +110 and -120.
      {{"--account", "1001"}, kRow1 + kRow2 + kRow4 + "results posted to account 1001: -10\n"},
      {{"--account", "1001", "--from", "261223", "--to", "261223"},
       kRow2 + "results posted to account 1001: +110\n"},
      {{"--account", "1003"}, "results posted to account 1003: +0\n"},
  };
  for (const Case& c : cases) {
    testing::CliResult listed = journal(c.options);
    EXPECT_EQ(listed.status, 0) << listed.err;
    EXPECT_EQ(listed.out, c.out) << ::testing::PrintToString(c.options);
  }
}

TEST_F(JournalCommand, WritesCsvWithAHeaderLine) {
  testing::CliResult listed = journal({"--csv", "--from", "261224"});
  EXPECT_EQ(listed.status, 0) << listed.err;
  // Every field is quoted, the header's too, and the padding of the listing is gone: the key
  // 3000000000 has no trailing spaces. The two changes of row 4 stay together in one field.
  EXPECT_EQ(listed.out,
            "\"seq\",\"date\",\"time\",\"user\",\"terminal\",\"program\",\"function\",\"file\",\"key\",\"changes\"\n"
            "\"0000000004\",\"26/12/24\",\"09:00:00\",\"clerk\",\"pts/7\",\"settle\",\"post\",\"CUSTFILE\","
            "\"100100000000000\",\"balance=+001110>+000990 last_activity=+000110>-000120\"\n"
            "\"0000000005\",\"26/12/24\",\"09:15:00\",\"clerk\",\"pts/7\",\"setup\",\"odds\",\"LINEFILE\","
            "\"3000000000\",\"straight_odds=11010>10510\"\n");
}

TEST_F(JournalCommand, RefusesOptionsThatAreNotTheirDigits) {
  // A date must be six digits and an account four. One value is too short for each, one has a
  // letter and one is a digit too long, so a number such as 101 is not filled out with zeros.
  for (const std::vector<std::string>& options : std::vector<std::vector<std::string>>{
           {"--from", "2612"}, {"--to", "26122x"}, {"--account", "101"}, {"--account", "10011"}}) {
    testing::CliResult listed = journal(options);
    EXPECT_EQ(listed.status, 2) << ::testing::PrintToString(options);
    // Nothing may be printed before the refusal, so the options are checked ahead of the first
    // row.
    EXPECT_EQ(listed.out, "");
  }
}

TEST_F(JournalCommand, IsExportedAsTheOtherFilesAndNeverImported) {
  const std::string db = office_.db_path().string();
  testing::CliResult exported = cli({"--db", db, "export", "JOURNAL"});
  ASSERT_EQ(exported.status, 0) << exported.err;
  std::vector<std::string> lines;
  // Only text closed by a line feed counts as a line, so a last row without one would make the
  // count below come out short.
  for (std::size_t at = 0, end; (end = exported.out.find('\n', at)) != std::string::npos; at = end + 1)
    lines.push_back(exported.out.substr(at, end - at));
  ASSERT_EQ(lines.size(), 5u);
  // All the bytes of this row are printable and need no escape, so the length of the text is the
  // length of the stored record, filled out with spaces.
  EXPECT_EQ(lines[4].size(), 960u);
  // The stored form has no separators: the date and time are the bare digits 261224091500 and each
  // field runs straight into the next, padded to its width.
  EXPECT_TRUE(lines[4].starts_with("0000000005261224091500clerk       pts/7       setup odds    LINEFILE3000000000     "
                                   "straight_odds=11010>10510 "))
      << lines[4];

  // The line is a row exactly as exported, so its form cannot be the reason for the refusal.
  testing::CliResult imported = cli({"--db", db, "import", "JOURNAL", "--replace"}, lines[0] + "\n");
  EXPECT_EQ(imported.status, 2);
  EXPECT_NE(imported.err.find("JOURNAL is written only by the work it records"), std::string::npos) << imported.err;
  // The rows are counted in the office itself: five means that the import neither added its row
  // nor put it in place of the others.
  EXPECT_EQ(testing::journal_rows(office_.office()).size(), 5u);
}

}  // namespace
}  // namespace tb
