// `tallybook schedule FILE.csv`: the example schedule loads as records every program can
// read; a bad file is refused whole, naming the line and the field, with nothing written.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "common/records/small_records.h"
#include "common/storage/indexed_file.h"
#include "support/cli.h"
#include "support/test_office.h"
#include "tools/office_tools.h"

namespace tb {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

constexpr const char* kHeader = "sport,date,team,name,line,total,money_line,run_line,total_price,price_side,pitcher\n";

TEST(ScheduleCsv, TheExampleLoadsWithItsLinesInTheFirstSlot) {
  testing::TestOffice test;
  std::ifstream csv(TALLYBOOK_SOURCE_DIR "/examples/schedule.csv");
  load_schedule(test.office(), csv);
  // The key is one digit of sport, six of date and three of team: 3, 261223, 101.
  LineRecord jets = test.line("3261223101");
  EXPECT_EQ(jets.get(line::team_name), "JETS      ");
  // A spread is kept in tenths as a sign and three digits, so "+030" is +3.0; a total is four
  // digits of tenths, so "0445" is 44.5. The decimal point is not stored.
  EXPECT_EQ(jets.raw(line::slot_line(1)), "+030");
  EXPECT_EQ(jets.raw(line::slot_total(1)), "0445");
  // An unused slot holds eights, not zeros, because zero is a value a line can have. This is also
  // why a typed spread of +88.8 is refused below: it would be stored as "+888" and read as no
  // line.
  for (int k = 2; k <= 8; ++k) {
    EXPECT_EQ(jets.raw(line::slot_line(k)), "+888") << "slot " << k;
    EXPECT_EQ(jets.raw(line::slot_total(k)), "8888") << "slot " << k;
  }
  for (int k = 1; k <= 8; ++k) {
    EXPECT_EQ(jets.raw(line::slot_line_action(k)), "000000");
    EXPECT_EQ(jets.raw(line::slot_total_action(k)), "000000");
  }
  // Reads seven bytes across neighbouring fields at once: four single digits of 1, then the
  // three-digit score. It pins the positions in the record as well as the values.
  EXPECT_EQ(jets.raw(TextField{180, 7}), "1111000") << "current slots 1, one line and one total, score 000";
  EXPECT_EQ(jets.raw(TextField{197, 25}), std::string(25, '0')) << "handles zero";

  // A game loaded without a total keeps 1 as its current total slot while the count of slots in
  // use is 0. The count and the eights in the slot tell that no total is posted; the slot number
  // alone does not.
  LineRecord auburn = test.line("4261223202");
  EXPECT_EQ(auburn.raw(line::slot_total(1)), "8888") << "no total posted";
  EXPECT_EQ(auburn.get(line::total_slots_used), 0);
  EXPECT_EQ(auburn.get(line::cur_total_slot), 1);

  // Baseball lays out the record in its own way: the total has three digits ("085" is 8.5), the
  // score two, and the current slots sit at 183 instead of 180. That is why these checks use other
  // fields and offsets than the football ones.
  LineRecord cubs = test.line("6261223902");
  EXPECT_EQ(cubs.raw(line::ml_price(1)), "-140");
  EXPECT_EQ(cubs.raw(line::bb_total(1)), "085");
  EXPECT_EQ(cubs.raw(line::total_price(1)), "-110");
  EXPECT_EQ(cubs.raw(line::total_price_side(1)), "1");
  EXPECT_EQ(cubs.raw(line::pitcher_no), "018");
  EXPECT_EQ(cubs.raw(TextField{183, 5}), "11111") << "current slots 1, one price and one total in use";
  EXPECT_EQ(cubs.raw(line::baseball_score), "00");
  EXPECT_EQ(cubs.raw(TextField{197, 19}), std::string(19, '0')) << "handles zero";

  // Zero is stored as a real money line, "+000", not as a mark of eights. The run line has a sign
  // and two digits of tenths, so "-15" is -1.5, and the +10.5 refused below would need a third
  // digit.
  LineRecord dodgers = test.line("6261223905");
  EXPECT_EQ(dodgers.raw(line::ml_price(1)), "+000") << "a zero money line: the run line counts";
  EXPECT_EQ(dodgers.raw(line::run_line), "-15");
  EXPECT_EQ(dodgers.raw(line::total_price(1)), "+105");
  EXPECT_EQ(dodgers.raw(line::total_price_side(1)), "2");
}

TEST(ScheduleCsv, AByteOrderMarkBeforeTheHeaderIsNoPartOfTheFirstColumn) {
  testing::TestOffice test;
  // The three bytes before "sport" are the UTF-8 byte order mark; left on, they would make the
  // first column an unknown name. The header also shows that the price columns may be left out
  // altogether.
  std::istringstream csv("\xEF\xBB\xBFsport,date,team,name\n1,261223,501,LAKERS\n1,261223,502,CELTICS\n");
  load_schedule(test.office(), csv);
  EXPECT_EQ(test.line("1261223501").get(line::team_name), "LAKERS    ");
}

TEST(ScheduleCsv, ABadFileIsRefusedWholeNamingTheLineAndTheField) {
  struct Case {
    const char* comment;
    std::string csv;
    std::string where;  // "line N, field F"
  };
  const std::string header = kHeader;
  const std::string game = "1,261223,501,LAKERS,-4.5,221.5,,,,,\n1,261223,502,CELTICS,+4.5,221.5,,,,,\n";
  // The limits follow from the stored widths: -100.0 is 1000 tenths where a spread has three
  // digits, 1000 is 10000 tenths where a total has four, and 100 runs are 1000 tenths where a
  // baseball total has three. Opponents are an odd team and the even one after it, so 999 would
  // need a team 1000. Most rows come with a valid opponent so that the missing-opponent check is
  // not what refuses them.
  const Case cases[] = {
      {"an unknown column", "sport,date,team,name,spread\n", "line 1, field spread"},
      {"a column twice", "sport,date,team,name,line,line\n", "line 1, field line"},
      {"no team column", "sport,date,name\n", "line 1, field team"},
      {"an empty file", "", "line 1, field (header)"},
      {"a row with too few fields", header + game + "1,261223,503\n", "line 4, field (row)"},
      {"sport 8", header + game + "8,261223,503,X,,,,,,,\n8,261223,504,Y,,,,,,,\n", "line 4, field sport"},
      {"month 13", header + "1,261323,501,A,,,,,,,\n", "line 2, field date"},
      {"team 000", header + "1,261223,000,A,,,,,,,\n", "line 2, field team"},
      {"a name of 11 characters", header + "1,261223,501,ABCDEFGHIJK,,,,,,,\n", "line 2, field name"},
      {"an odd team without its opponent", header + game + "1,261223,503,KNICKS,+2,,,,,,\n", "line 4, field team"},
      {"an even team without its opponent", header + "1,261223,504,BULLS,-2,,,,,,\n" + game,
       "line 2, field team"},
      {"team 999 can have no opponent", header + "1,261223,999,A,,,,,,,\n", "line 2, field team"},
      {"the opponent on another date", header + "1,261223,501,A,,,,,,,\n1,261224,502,B,,,,,,,\n",
       "line 2, field team"},
      {"a duplicate team", header + game + "1,261223,502,CELTS,+4.5,221.5,,,,,\n", "line 4, field team"},
      {"a spread that does not fit", header + "1,261223,501,A,-100.0,,,,,,\n1,261223,502,B,,,,,,,\n",
       "line 2, field line"},
      {"hundredths", header + "1,261223,501,A,-4.55,,,,,,\n1,261223,502,B,,,,,,,\n", "line 2, field line"},
      {"the no-line mark", header + "1,261223,501,A,+88.8,,,,,,\n1,261223,502,B,,,,,,,\n", "line 2, field line"},
      {"a total that does not fit", header + "1,261223,501,A,,1000,,,,,\n1,261223,502,B,,1000,,,,,\n",
       "line 2, field total"},
      {"a negative total", header + "1,261223,501,A,,-5,,,,,\n1,261223,502,B,,,,,,,\n", "line 2, field total"},
      {"two totals for one game", header + "1,261223,501,A,,210,,,,,\n1,261223,502,B,,211,,,,,\n",
       "line 2, field total"},
      {"a money line outside baseball", header + "1,261223,501,A,,,-140,,,,\n1,261223,502,B,,,,,,,\n",
       "line 2, field money_line"},
      {"a spread in baseball", header + "6,261223,901,A,-1.5,,,,,,\n6,261223,902,B,,,,,,,\n",
       "line 2, field line"},
      {"a money line that does not fit", header + "6,261223,901,A,,,+1000,,,,\n6,261223,902,B,,,,,,,\n",
       "line 2, field money_line"},
      {"a run line that does not fit", header + "6,261223,901,A,,,,+10.5,,,\n6,261223,902,B,,,,,,,\n",
       "line 2, field run_line"},
      {"a baseball total of 100 runs", header + "6,261223,901,A,,100,,,-110,1,\n6,261223,902,B,,100,,,-110,1,\n",
       "line 2, field total"},
      {"a baseball total without its price", header + "6,261223,901,A,,8.5,,,,,\n6,261223,902,B,,8.5,,,-110,1,\n",
       "line 2, field total_price"},
      {"a price side of 3", header + "6,261223,901,A,,8.5,,,-110,3,\n6,261223,902,B,,8.5,,,-110,1,\n",
       "line 2, field price_side"},
      {"a pitcher number of 4 digits", header + "6,261223,901,A,,,+120,,,,1000\n6,261223,902,B,,,,,,,\n",
       "line 2, field pitcher"},
  };
  for (const auto& c : cases) {
    // A new office for each case, so a record left by one case cannot be blamed on the next or
    // make its teams duplicates.
    testing::TestOffice test;
    std::istringstream csv(c.csv);
    try {
      load_schedule(test.office(), csv);
      ADD_FAILURE() << c.comment << ": accepted";
    } catch (const InputError& e) {
      // The message must begin with the place. The colon closes the field name: without it, "field
      // total" would also accept a message about "field total_price".
      EXPECT_EQ(std::string(e.what()).find(c.where + ":"), 0u) << c.comment << ": " << e.what();
    }
    LineFile file(test.office());
    LineRecord record;
    // The first read of a newly opened file already meets the end, so not even the good rows ahead
    // of the fault were kept.
    EXPECT_TRUE(file.read_next(record).is_end()) << c.comment << ": something was written";
  }
}

TEST(ScheduleCsv, ATeamAlreadyOnFileRefusesTheWholeFile) {
  testing::TestOffice test;
  auto db = test.folder() / "loaded.db";
  auto csv = test.folder() / "more.csv";
  std::ofstream(csv) << kHeader << "7,261223,303,FLYERS,-1.5,6,,,,,\n7,261223,304,DEVILS,+1,6,,,,,\n"
                     << "7,261223,301,RANGERS,-1.5,5.5,,,,,\n7,261223,302,BRUINS,+1,5.5,,,,,\n";
  ASSERT_EQ(testing::cli({"--db", db.string(), "init"}).status, 0);
  ASSERT_EQ(testing::cli({"--db", db.string(), "schedule", TALLYBOOK_SOURCE_DIR "/examples/schedule.csv"}).status, 0);
  // The export is taken after the example is loaded and compared as text after the refusal, so a
  // record added, changed or lost would show.
  auto before = testing::cli({"--db", db.string(), "export", "LINEFILE"}).out;
  auto result = testing::cli({"--db", db.string(), "schedule", csv.string()});
  EXPECT_EQ(result.status, 2);
  EXPECT_THAT(result.err, HasSubstr("line 4, field team"));
  EXPECT_EQ(testing::cli({"--db", db.string(), "export", "LINEFILE"}).out, before) << "FLYERS must not stay";
}

// A message quotes the input: a control byte in it (a terminal's escape sequence) reaches
// the operator's screen escaped, never as itself.
TEST(ScheduleCsv, WhatTheMessageQuotesOfTheFileHasItsControlBytesEscaped) {
  struct Case {
    std::string csv;
    // The start of the message as the operator sees it, each control byte spelled as a backslash,
    // x and two hex digits. In the second input the bell \a is byte 07, and the literal is split
    // after \x9b because the 5 that follows would be read as another hex digit.
    std::string message;
  } const cases[] = {
      {"sport,date,team,name,\x1b[2Jspread\n", "line 1, field \\x1B[2Jspread: unknown column"},
      {std::string(kHeader) + "1,261223,501,LAKERS,-4.5,2\a1\x9b" "5,,,,,\n",
       "line 2, field total: \"2\\x071\\x9B5\" does not fit"},
  };
  for (const auto& c : cases) {
    testing::TestOffice test;
    std::istringstream csv(c.csv);
    try {
      load_schedule(test.office(), csv);
      ADD_FAILURE() << c.message << ": accepted";
    } catch (const InputError& e) {
      EXPECT_THAT(e.what(), StartsWith(c.message));
    }
  }
}

}  // namespace
}  // namespace tb

namespace tb {
namespace {

TEST(ScheduleCsv, ASpreadsheetsQuotedFieldsAndCrlfLoad) {
  testing::TestOffice test;
  // Everything a spreadsheet may add at once: a byte order mark in front of a quoted header,
  // quoted numbers, CRLF line ends and an empty last line, which must not count as a short row.
  std::istringstream csv(
      "\xEF\xBB\xBF\"sport\",\"date\",\"team\",\"name\",\"line\",\"total\"\r\n"
      "\"1\",\"261223\",\"501\",\"LAKERS\",\"-4.5\",\"221.5\"\r\n"
      "1,261223,502,\"BOS, MA\",+4.5,221.5\r\n"
      "\r\n");
  auto loaded = load_schedule(test.office(), csv);
  EXPECT_EQ(loaded.teams, 2);
  // Dates are counted once each, not once per row: two teams, one date.
  EXPECT_EQ(loaded.dates, 1);
  LineRecord lakers = test.line("1261223501");
  EXPECT_EQ(lakers.get(line::team_name), "LAKERS    ");
  // -4.5 becomes "-045": the sign, then tenths filled with zeros to three digits.
  EXPECT_EQ(lakers.raw(line::slot_line(1)), "-045");
  EXPECT_EQ(lakers.raw(line::slot_total(1)), "2215");
  EXPECT_EQ(test.line("1261223502").get(line::team_name), "BOS, MA   ") << "the comma belongs to the name";
}

TEST(ScheduleCsv, OnlyADayTheCalendarHasIsAScheduleDate) {
  struct Case {
    const char* date;
    bool taken;
    const char* comment;
  };
  // The century matters for year 00: 2000 divides by 400 and has a February 29, while 1900 would
  // not.
  const Case cases[] = {
      {"260231", false, "February has no 31st"},
      {"260229", false, "2026 is no leap year"},
      {"280229", true, "2028 is"},
      {"000229", true, "year 00 counts as 2000, a leap year"},
      {"261131", false, "November has 30 days"},
      {"261231", true, "December 31"},
      {"260100", false, "day 00"},
      {"261301", false, "month 13"},
  };
  for (const auto& c : cases) {
    testing::TestOffice test;
    std::istringstream csv(std::string("sport,date,team,name\n\n1,") + c.date + ",501,A\n1," + c.date + ",502,B\n");
    try {
      load_schedule(test.office(), csv);
      // Reached only when the load did not throw, so it fails for a date that should have been
      // refused; the handler below checks the opposite.
      EXPECT_TRUE(c.taken) << c.date << ": " << c.comment;
    } catch (const InputError& e) {
      EXPECT_FALSE(c.taken) << c.date << ": " << c.comment << ": " << e.what();
      EXPECT_EQ(std::string(e.what()).find("line 3, field date:"), 0u) << e.what();
    }
  }
}

TEST(ScheduleCsv, AFaultOfQuotingIsRefusedWithItsLine) {
  testing::TestOffice test;
  std::istringstream csv("sport,date,team,name\n1,261223,501,\"LAKERS\"X\n1,261223,502,B\n");
  try {
    load_schedule(test.office(), csv);
    ADD_FAILURE() << "accepted";
  } catch (const InputError& e) {
    // Text after a closing quote leaves the row without clear fields, so the message names (row)
    // instead of a column.
    EXPECT_EQ(std::string(e.what()).find("line 2, field (row): a quote out of place"), 0u) << e.what();
  }
}

// Pitchers 001 to 015 are roster 1; 016 is not on file.
TEST(ScheduleCsv, AListedPitcherNotInPitchersIsLoadedAndWarned) {
  testing::TestOffice test;
  PitcherRecord known;
  // Only number 3 is put on file. The four rows then cover a pitcher on file, one that is not, an
  // empty field and a 0, the last two both meaning that none is listed.
  known.set(pitcher::pitcher_no, 3);
  known.set(pitcher::roster_no, 1);
  known.set(pitcher::pitcher_name, "CLARK");
  known.set(pitcher::team_name, "METS");
  test.put(known);
  std::istringstream csv(
      "sport,date,team,name,money_line,pitcher\n"
      "6,261223,901,METS,+120,3\n"
      "6,261223,902,CUBS,-140,16\n"
      "6,261223,903,REDS,+110,\n"
      "6,261223,904,CARDS,-120,0\n");
  auto loaded = load_schedule(test.office(), csv);
  ASSERT_EQ(loaded.warnings.size(), 1u) << "pitcher 003 is on file; no pitcher listed is none to look up";
  EXPECT_EQ(loaded.warnings[0].find("line 3, field pitcher: pitcher 016 "), 0u) << loaded.warnings[0];
  // A pitcher not on file is no fault of the schedule: the number is stored, filled to three
  // digits, and the row is kept.
  EXPECT_EQ(test.line("6261223902").raw(line::pitcher_no), "016") << "loaded as listed";
}

// The command line was right; the file it names is not there: one line says so, without
// the usage, and the office is as it was.
TEST(ScheduleCsv, AMissingFileIsToldInOneLine) {
  testing::TestOffice test;
  auto db = test.folder() / "missing.db";
  ASSERT_EQ(testing::cli({"--db", db.string(), "init"}).status, 0);
  // Taken after init, so the comparison at the end covers the whole database file byte for byte,
  // not just the records an export would show.
  const auto before = testing::file_bytes(db);
  const auto missing = (test.folder() / "MISSING.csv").string();
  auto result = testing::cli({"--db", db.string(), "schedule", missing});
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "tallybook: cannot read the schedule " + missing + ": No such file or directory\n");
  EXPECT_EQ(testing::file_bytes(db), before);
}

TEST(ScheduleCsv, TheCommandSaysWhatItLoadedAndWarnsOnStandardError) {
  testing::TestOffice test;
  auto db = test.folder() / "said.db";
  auto csv = test.folder() / "two-dates.csv";
  std::ofstream(csv) << "sport,date,team,name,pitcher\n1,261223,501,A,\n1,261223,502,B,\n1,261224,501,C,\n"
                     << "1,261224,502,D,\n6,261224,901,E,7\n6,261224,902,F,\n";
  ASSERT_EQ(testing::cli({"--db", db.string(), "init"}).status, 0);
  auto result = testing::cli({"--db", db.string(), "schedule", csv.string()});
  // A warning leaves the exit status at 0 and goes to standard error, so standard output holds
  // just the count.
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "loaded 6 teams of 2 dates\n");
  EXPECT_EQ(result.err.find("tallybook: warning: line 6, field pitcher: pitcher 007 "), 0u) << result.err;
  // One newline means one warning: the empty pitcher fields of the other five rows raise none.
  EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
}

}  // namespace
}  // namespace tb
