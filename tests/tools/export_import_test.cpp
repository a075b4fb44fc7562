// export and import: the text form of a record, whole-file refusal of a bad input, and
// an office that goes out and back in unchanged.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/cli.h"
#include "support/test_office.h"
#include "tools/record_text.h"

namespace tb {
namespace {

using ::testing::HasSubstr;

using testing::cli;

// Each case is checked in both directions, so writing and reading must be exact inverses on these
// bytes. Doubling the backslash makes that possible: the four plain characters \x41 go out as
// \\x41 and cannot be read back as the single byte 41 hex.
TEST(RecordText, BytesOutsidePrintableAsciiAreEscaped) {
  struct Case {
    std::string bytes, text;
    const char* comment;
  };
  // The zero byte is built with an explicit length, because a string made from the bare literal
  // would stop at its terminator and be empty.
  const Case cases[] = {
      {"AB 09~", "AB 09~", "printable ASCII as it is, space and tilde included"},
      {"A\\B", "A\\\\B", "a backslash doubled"},
      {std::string("\x00", 1), "\\x00", "a zero byte"},
      {"\x1F\x7F", "\\x1F\\x7F", "control bytes and DEL"},
      {"\x80\xFF", "\\x80\\xFF", "high bytes"},
      {"\\x41", "\\\\x41", "a backslash before x stays a backslash"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(record_to_text(c.bytes), c.text) << c.comment;
    EXPECT_EQ(record_from_text(c.text), c.bytes) << c.comment;
  }
  // Checked one way only: writing always gives upper-case hex, so these two bytes would go out
  // again as \xFF\x0A and not as the text read here.
  EXPECT_EQ(record_from_text("\\xff\\x0a"), "\xFF\n") << "lower-case hex is read too";
}

// A bad escape gives an empty optional for the whole text, not the part read before it: "A\" does
// not come back as "A". The "-1" case has the right number of characters, so counting two after
// the x is not enough; each must be a hex digit.
TEST(RecordText, ABadEscapeIsRefused) {
  const char* cases[] = {
      "\\q",      // no such escape
      "A\\",      // a backslash at the end
      "\\x4",     // one hex digit
      "\\x",      // none
      "\\xG1",    // not hex
      "\\x-1",    // a sign is no hex digit
      "\\X41",    // upper-case X is no escape
  };
  for (const char* text : cases) EXPECT_FALSE(record_from_text(text).has_value()) << text;
}

// GoogleTest builds a new fixture for each test, so every test starts with its own TestOffice and
// names its databases inside that folder.
class ExportImport : public ::testing::Test {
 protected:
  // This only forms the path. The file comes into being when a test runs init on it.
  std::string db(const char* name) { return (test_.folder() / name).string(); }
  // Only standard output is returned. The status and error text of the export are dropped, so a
  // failed export shows up as a mismatch in the text compared.
  std::string exported(const std::string& db, const char* name) { return cli({"--db", db, "export", name}).out; }
  testing::TestOffice test_;
};

// The text exported from one office is imported into a second and exported again. Comparing whole
// texts also catches a record that the target holds and the source does not.
TEST_F(ExportImport, AFreshOfficeReimportedIntoAnotherExportsIdentically) {
  for (bool demo : {false, true}) {
    SCOPED_TRACE(demo ? "the demo office" : "a fresh office");
    // Both rounds share one folder, and init refuses a path that already exists, so each round
    // needs its own pair of names.
    std::string from = db(demo ? "demo-a.db" : "fresh-a.db"), to = db(demo ? "demo-b.db" : "fresh-b.db");
    std::vector<std::string> init = {"--db", from, "init"};
    if (demo) init.push_back("--demo");
    ASSERT_EQ(cli(init).status, 0);
    ASSERT_EQ(cli({"--db", to, "init"}).status, 0);
    // JOURNAL is not in this list because import refuses it, even with --replace.
    for (const char* name : {"LINEFILE", "CUSTFILE", "SCORFILE", "CXTNFILE", "PITCHERS", "SOUTLN"}) {
      std::string text = exported(from, name);
      // The target has already been through init and holds control records and the anchor. Without
      // --replace their keys would be refused as already on file.
      auto result = cli({"--db", to, "import", name, "--replace"}, text);
      EXPECT_EQ(result.status, 0) << name << ": " << result.err;
      EXPECT_EQ(exported(to, name), text) << name << (demo ? " of the demo office" : " of a fresh office");
    }
  }
}

TEST_F(ExportImport, AnyBytesGoOutAndComeBack) {
  std::string office = db("bytes.db");
  ASSERT_EQ(cli({"--db", office, "init"}).status, 0);
  // The line reads as one 25-byte record: FF, 00 and a backslash, four bytes of CUBS, three
  // control bytes, two spaces, four high bytes and nine low ones (3+4+3+2+4+9). The line feed
  // inside the record is escaped, so only the real one at the end closes the line.
  const std::string lines = "\\xFF\\x00\\\\CUBS\\x0A\\x0D\\x7F  \\x80\\x81\\xFE\\xFF\\x01\\x02\\x03\\x04\\x05\\x06\\x07\\x08\\x09\n";
  ASSERT_EQ(cli({"--db", office, "import", "PITCHERS"}, lines).status, 0);
  EXPECT_EQ(exported(office, "PITCHERS"), lines);
}

TEST_F(ExportImport, SoutlnKeepsTheOrderWritten) {
  std::string office = db("listing.db");
  ASSERT_EQ(cli({"--db", office, "init"}).status, 0);
  // This record sorts after record_a, '1' against '0' in the first byte, yet is imported first. An
  // export in sorted order would therefore fail the comparison below.
  std::string record_b = "10301002JONES     STR000050101JETS   \n";
  std::string record_a = "09150101LAYOFF    TOT00005p102PATRIOT\n";
  ASSERT_EQ(cli({"--db", office, "import", "SOUTLN"}, record_b + record_a).status, 0);
  EXPECT_EQ(exported(office, "SOUTLN"), record_b + record_a) << "not sorted: no key";
  // The same record is accepted a second time, since without a key there is no duplicate to
  // refuse.
  ASSERT_EQ(cli({"--db", office, "import", "SOUTLN"}, record_b).status, 0);
  EXPECT_EQ(exported(office, "SOUTLN"), record_b + record_a + record_b) << "an import adds to the end";
  ASSERT_EQ(cli({"--db", office, "import", "SOUTLN", "--replace"}, record_a).status, 0);
  EXPECT_EQ(exported(office, "SOUTLN"), record_a) << "with --replace it takes the file's place";
}

TEST_F(ExportImport, ReplaceRewritesExistingKeysAndAddsNewOnes) {
  std::string office = db("replace.db");
  ASSERT_EQ(cli({"--db", office, "init"}).status, 0);
  ASSERT_EQ(cli({"--db", office, "import", "SCORFILE"}, "1101024017\n1103000000\n").status, 0);
  // The first four digits are the key. 1103 is rewritten, 1105 is added, and 1101 stays although
  // the input does not name it; on a keyed file --replace merges, whereas on SOUTLN it discards
  // what was there.
  ASSERT_EQ(cli({"--db", office, "import", "SCORFILE", "--replace"}, "1103010003\n1105007007\n").status, 0);
  EXPECT_EQ(exported(office, "SCORFILE"), "1101024017\n1103010003\n1105007007\n");
}

TEST_F(ExportImport, ABadInputIsRefusedWholeWithItsLineNumber) {
  struct Case {
    const char* comment;
    std::string input;
    bool replace;
    std::string where;
  };
  // Several cases put good lines ahead of the bad one, so that a line-by-line import would leave
  // something behind. The two duplicate cases differ after the fourth digit (1107000000 and
  // 1107111111), which shows that the key alone decides, not the whole record.
  const Case cases[] = {
      {"a short line", "1107000000\n110900000\n", false, "line 2: "},
      {"a long line", "11070000001\n", true, "line 1: "},
      {"an escape makes a line the right length only when read", "1107000000\n11090000\\x3\n", false, "line 2: "},
      {"a bad escape", "1107000000\n1109000000\n110\\q000000\n", false, "line 3: "},
      {"a key twice in the input", "1107000000\n1109000000\n1107111111\n", false, "line 3: "},
      {"a key twice in the input, even with --replace", "1107000000\n1107111111\n", true, "line 2: "},
      {"a key already on file", "1107000000\n1101000000\n", false, "line 2: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.comment);
    std::string office = db("refuse.db");
    // Every case uses the same path, and init would refuse the file left by the case before.
    std::filesystem::remove(office);
    ASSERT_EQ(cli({"--db", office, "init"}).status, 0);
    // This one record serves twice: its key 1101 is what the last case collides with, and the
    // final export must still show it alone and unchanged.
    ASSERT_EQ(cli({"--db", office, "import", "SCORFILE"}, "1101024017\n").status, 0);
    std::vector<std::string> args = {"--db", office, "import", "SCORFILE"};
    if (c.replace) args.push_back("--replace");
    auto result = cli(args, c.input);
    EXPECT_EQ(result.status, 2) << c.comment;
    EXPECT_THAT(result.err, HasSubstr(c.where)) << c.comment;
    EXPECT_EQ(exported(office, "SCORFILE"), "1101024017\n") << c.comment << ": nothing written";
  }
}

TEST_F(ExportImport, CrlfLinesImportAsTheirRecords) {
  std::string office = db("crlf.db");
  ASSERT_EQ(cli({"--db", office, "init"}).status, 0);
  // The carriage return has to go before the length is checked. Counted in, it would make each
  // ten-byte record eleven bytes long, which is refused.
  auto result = cli({"--db", office, "import", "SCORFILE"}, "1101024017\r\n1103010003\r\n");
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(exported(office, "SCORFILE"), "1101024017\n1103010003\n");
  // Twenty-four letters and the escaped byte fill the 25-byte record. The raw carriage return
  // after them belongs to the line ending and is dropped, while the escaped one is kept as data.
  ASSERT_EQ(cli({"--db", office, "import", "PITCHERS"}, std::string(24, 'A') + "\\x0D\r\n").status, 0)
      << "a carriage return of the record itself comes escaped";
  EXPECT_EQ(exported(office, "PITCHERS"), std::string(24, 'A') + "\\x0D\n");
}

TEST_F(ExportImport, TheCommandsSayWhatTheyDidInOneLine) {
  std::string office = db("said.db");
  std::string demo = db("said-demo.db");
  struct Case {
    std::vector<std::string> args;
    std::string input, said;
  };
  std::string listing;
  // The count passes a thousand so that the message has to show its separator. Identical lines
  // will do, because SOUTLN has no key to clash on.
  for (int i = 0; i < 1204; ++i) listing += "10301002JONES     STR000050101JETS   \n";
  // The order of the rows matters. The first creates the office the three imports use, and the
  // import of 1101 must come before the --replace row, whose two records then count as one
  // rewritten (1101) and one new (1103).
  const Case cases[] = {
      {{"--db", office, "init"}, "", "created the office " + office + " (the control records and the anchor)\n"},
      {{"--db", demo, "init", "--demo"}, "",
       "created the demo office " + demo + ": 18 teams of 1 date, 6 accounts, 90 pitchers\n"},
      {{"--db", office, "import", "SCORFILE"}, "1101024017\n", "imported 1 SCORFILE record\n"},
      {{"--db", office, "import", "SCORFILE", "--replace"}, "1101000000\n1103010003\n",
       "imported 2 SCORFILE records, 1 rewritten\n"},
      {{"--db", office, "import", "SOUTLN"}, listing, "imported 1,204 SOUTLN records\n"},
  };
  for (const auto& c : cases) {
    auto result = cli(c.args, c.input);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, c.said);
    EXPECT_EQ(result.err, "") << "the demo's pitchers are all on file";
  }
}

}  // namespace
}  // namespace tb
