// `tallybook init`: a new office holds the seven sport control records with the office's
// usual settings, the anchor record and nothing else; `--demo` adds a day to try the
// programs on; an existing file is never touched.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

#include "common/records/office_files.h"
#include "common/storage/indexed_file.h"
#include "common/storage/sequential_file.h"
#include "support/cli.h"
#include "support/test_office.h"
#include "tools/office_tools.h"

namespace tb {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

using testing::cli;

// Reads the file from its start through a newly opened handle and keeps the leading key_length
// bytes of each record. The loop ends at the first status that is not ok, and an empty file gives
// an empty list.
std::vector<std::string> keys_of(Office& office, const FileKind& kind) {
  IndexedFile file(office, kind);
  // read_next fills this buffer through a bare pointer, so it must already have the full record
  // length.
  std::string record(file.record_length(), ' ');
  std::vector<std::string> keys;
  while (file.read_next(record.data()).is_ok()) keys.push_back(record.substr(0, file.key_length()));
  return keys;
}

// The lists are compared whole, so a schedule record, an account or a wager left in a new office
// would fail the test just as a missing control record would.
TEST(InitOffice, ANewOfficeHoldsTheControlRecordsAndTheAnchorOnly) {
  testing::TestOffice test;
  auto db = test.folder() / "new.db";
  init_office(db, false, test.clock());
  // The office is opened again from its path, so the checks see what init_office stored in the
  // file.
  Office office = Office::open(db);
  EXPECT_EQ(keys_of(office, kLineFileKind),
            (std::vector<std::string>{"1000000000", "2000000000", "3000000000", "4000000000", "5000000000",
                                      "6000000000", "7000000000"}));
  EXPECT_EQ(keys_of(office, kCustFileKind), std::vector<std::string>{"000000000000001"});
  for (const FileKind* kind : {&kScoreFileKind, &kNetFileKind, &kPitcherFileKind})
    EXPECT_TRUE(keys_of(office, *kind).empty()) << kind->name;
  SequentialFile listing(office, kListingFileKind);
  // The buffer is one listing record long. Asking for the end on the first read, and not merely
  // for a failure, tells an empty file from one that cannot be read.
  std::string record(37, ' ');
  EXPECT_TRUE(listing.read(record.data()).is_end());
}

TEST(InitOffice, ControlRecordsCarryTheDocumentedDefaults) {
  testing::TestOffice test;
  auto db = test.folder() / "new.db";
  init_office(db, false, test.clock());
  Office office = Office::open(db);
  LineFile file(office);
  std::map<char, LineRecord> control;
  // All seven records are loaded before any field is looked at, and a failed read stops the test
  // here, so no case below compares a blank record.
  for (char sport : std::string("1234567")) ASSERT_TRUE(file.read(control_key(Sport(sport)), control[sport]).is_ok());
  struct Case {
    char sport;
    std::string_view actual;
    std::string expected;
    const char* comment;
  };
  using namespace line;
  // Each TextField is a zero-based offset and a length, and offset 10 is the first byte after the
  // ten-byte key. Teasers fill three blocks of 25 at 40, 65 and 90, with five digits for each size
  // from 2 to 6 teams, so the 4-team entry of the middle block is at 65 + 2 x 5 = 75. The blocks
  // end at 115, where the imbalance amounts start, which is why hockey is checked over 75 bytes
  // from 40 and baseball over 105 from 10.
  const Case cases[] = {
      {'1', control['1'].raw(TextField{10, 5}), "11010", "straight odds 11.0 to 10"},
      {'7', control['7'].raw(TextField{15, 5}), "11010", "total odds 11.0 to 10, hockey too"},
      {'3', control['3'].raw(TextField{20, 20}), "10026100600101001020", "parlays of 2 to 5 teams"},
      {'1', control['1'].raw(TextField{40, 25}), "1101010018100301004510060", "4-point teasers, 2 to 6 teams"},
      {'4', control['4'].raw(TextField{75, 5}), "10025", "6 1/2-point teaser of 4 teams"},
      {'5', control['5'].raw(TextField{90, 25}), "1301010015100201003010040", "7-point teasers"},
      {'7', control['7'].raw(TextField{40, 75}), std::string(75, '0'), "hockey has no teasers"},
      {'6', control['6'].raw(TextField{10, 105}), "000" "10" + std::string(100, '0'), "baseball: only its line"},
      {'2', control['2'].raw(TextField{115, 12}), "005000002500", "imbalance amounts"},
      {'6', control['6'].raw(TextField{115, 12}), "005000002500", "baseball has imbalance amounts too"},
      {'3', control['3'].raw(TextField{127, 72}), std::string(72, '0'), "run totals zero"},
      {'7', control['7'].raw(hockey_line_style), "1", "hockey: split line"},
      {'4', control['4'].raw(collect_on_ties), "NNNN", "no collect on ties"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << "sport " << c.sport << ": " << c.comment;
}

// Two kinds of file are tried, a working office and a plain text file, and init must refuse both
// without looking at what they are.
TEST(InitOffice, RefusesAnyFileAlreadyAtThePath) {
  testing::TestOffice test;
  auto db = test.folder() / "old.db";
  ASSERT_EQ(cli({"--db", db.string(), "init"}).status, 0);
  // This record is not one that init writes, so an office created anew over the old one would lose
  // it and the last check would notice.
  ASSERT_EQ(cli({"--db", db.string(), "import", "PITCHERS"}, "001  OLD       CUBS      \n").status, 0);
  auto office_bytes = testing::file_bytes(db);
  auto other = test.folder() / "notes.txt";
  // The stream is a temporary that closes at the end of this statement, so the text is in the file
  // before its bytes are read below.
  std::ofstream(other) << "not an office";
  for (const auto& path : {db, other}) {
    // The folder listing is compared as well as the bytes, so a refused init may not leave a new
    // file beside the old one either.
    auto names = testing::folder_names(test.folder());
    auto bytes = testing::file_bytes(path);
    auto result = cli({"--db", path.string(), "init", "--demo"});
    EXPECT_EQ(result.status, 2) << path;
    EXPECT_THAT(result.err, HasSubstr(path.string()));
    EXPECT_EQ(testing::file_bytes(path), bytes) << path;
    EXPECT_EQ(testing::folder_names(test.folder()), names) << path;
  }
  EXPECT_EQ(cli({"--db", db.string(), "export", "PITCHERS"}).out, "001  OLD       CUBS      \n");
}

TEST(InitOffice, TheDemoOfficeIsADayToTryTheProgramsOn) {
  // The clock is fixed at noon on 27/03/15, which is where the 270315 expected in the schedule
  // comes from.
  testing::TestOffice test("2703151200");
  auto db = test.folder() / "demo.db";
  init_office(db, true, test.clock());
  Office office = Office::open(db);
  LineFile lines(office);
  PitcherFile pitchers(office);
  std::set<char> sports;
  std::set<std::string> keys;
  LineRecord record;
  while (lines.read_next(record).is_ok())
    if (!is_control_record(record)) {
      EXPECT_EQ(record.raw(line::sched_date), "270315") << "dated by the clock";
      sports.insert(record.raw(line::sport_code)[0]);
      // The key is copied into a string of its own, because the next read_next overwrites the
      // record it came from.
      keys.emplace(record.raw(line::line_key));
    }
  EXPECT_GE(sports.size(), 3u);
  EXPECT_THAT(sports, Contains('6')) << "baseball is on the schedule";
  // The second pass reads each scheduled team again by key. Only baseball teams go on to the
  // pitcher checks.
  for (const auto& key : keys) {
    ASSERT_TRUE(lines.read(key, record).is_ok());
    if (key[0] != '6') continue;
    PitcherRecord listed;
    ASSERT_TRUE(pitchers.read(record.raw(line::pitcher_no), listed).is_ok()) << key << ": listed pitcher on file";
    EXPECT_EQ(listed.get(pitcher::team_name), record.get(line::team_name)) << key << ": from the team's roster";
    EXPECT_NE(listed.get(pitcher::pitcher_name), std::string(10, ' ')) << key << ": with a name";
    // A roster is fifteen consecutive pitcher numbers, 016 to 030 being roster 02 for example, so
    // the roster stored in the record must agree with the one worked out from its number.
    EXPECT_EQ(listed.get(pitcher::roster_no), pitcher::roster_of(int(listed.get(pitcher::pitcher_no))));
  }
  auto accounts = keys_of(office, kCustFileKind);
  EXPECT_EQ(accounts.front(), "000000000000001") << "the anchor";
  int layoff = 0, ordinary = 0, wagers = 0;
  for (const auto& key : accounts) {
    // The anchor must be skipped first. Its last eleven digits are not all zero, so the test below
    // would count it as a thirteenth wager.
    if (key == "000000000000001") continue;
    // A key is four digits of account and eleven more, which are zero on the account's own record.
    // In a wager's key they start with the date.
    if (key.substr(4) != "00000000000") {
      ++wagers;
      continue;
    }
    // Account numbers 101 to 110, both included, count as layoff accounts, and any other number as
    // an ordinary one.
    int acct = std::stoi(key.substr(0, 4));
    (acct >= 101 && acct <= 110 ? layoff : ordinary)++;
  }
  EXPECT_EQ(layoff, 1);
  EXPECT_GE(ordinary, 3);
  // The day of wagers: 4 parlays of the round robin, a parlay, a straight bet and a total,
  // a teaser, two baseball bets and a baseball parlay, the layoff's straight bet.
  EXPECT_EQ(wagers, 12);
}

// The demo's wagers are taken through wager entry, so the schedule's counters hold them.
TEST(InitOffice, TheDemoWagersAreCountedInTheSchedule) {
  testing::TestOffice test("2703151200");
  auto db = test.folder() / "demo.db";
  init_office(db, true, test.clock());
  Office office = Office::open(db);
  LineFile lines(office);
  // The key is the sport, the date and the team number run together, for example 1270315503. A
  // missing record is reported with its team number, but the test goes on with a blank one.
  auto team = [&](char sport, int team_no) {
    LineRecord record;
    EXPECT_TRUE(lines.read(line_key(Sport(sport), "270315", team_no), record).is_ok()) << team_no;
    return record;
  };
  LineRecord knicks = team('1', 503);
  // A parlay's stake is shared among its legs: 5 + 5 + 3 from the round robin and 25 from a 50
  // parlay of two legs make 38.
  EXPECT_EQ(knicks.get(line::parlay_handle), 38) << "the round robin's 5, 5 and 3, and half of JONES' 50";
  EXPECT_EQ(knicks.get(line::slot_line_action(1)), 38);
  LineRecord rangers = team('7', 301);
  EXPECT_EQ(rangers.get(line::straight_handle), 200);
  // The handle counts the 200 as a positive amount while the line action goes down by it, so the
  // two counters must not be expected to match for a layoff bet.
  EXPECT_EQ(rangers.get(line::slot_line_action(1)), -200) << "laid off: off the line action";
  LineRecord cubs = team('6', 902);
  EXPECT_EQ(cubs.get(line::straight_handle), 140);
  EXPECT_EQ(cubs.get(line::ml_action(1)), 140);
  LineRecord packers = team('3', 104);
  EXPECT_EQ(packers.get(line::teaser_handle), 30);
  // This is the other half of the 50 parlay counted under team 503. The leg is on the total, so it
  // appears in the total action below.
  EXPECT_EQ(packers.get(line::parlay_handle), 25);
  EXPECT_EQ(packers.get(line::slot_total_action(1)), 25) << "JONES' over";
}

}  // namespace
}  // namespace tb
