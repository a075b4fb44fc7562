// A wager as the operator took it, turned into its record: every kind lays its fields at
// the offsets of the wager record, leaves every other byte a space, and reads back as the
// kind it was taken as.
#include "common/records/wager_value.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace tb::testing {
namespace {

// 153 spaces with each field's bytes at its offset, as the record layout places them.
std::string laid_out(std::initializer_list<std::pair<std::size_t, std::string_view>> fields) {
  // Starting from spaces makes an unexpected byte visible: whatever the table does not mention
  // must still be blank in the record.
  std::string bytes(CustRecord::kLength, ' ');
  // Replaces as many bytes as the text has, so the length stays the same and later offsets still
  // hold. A text of the wrong length would not shift its neighbours but overwrite them or leave a
  // space.
  for (const auto& [offset, text] : fields) bytes.replace(offset, text.size(), text);
  return bytes;
}

// Price and pitchers default to zero because basketball, football and hockey teams leave them
// unused; baseball cases pass them.
WagerTeam team(char sport, int team_no, std::string_view name, Side side, Amount taken_at, Amount price = 0,
               ListedPitchers pitchers = {}) {
  WagerTeam wagered;
  wagered.sport = Sport(sport);
  wagered.team_no = team_no;
  wagered.name = std::string(name);
  wagered.side = side;
  wagered.taken_at = taken_at;
  // Kept different from taken_at so that a mix-up shows: a line of -45 must be stored as "-045",
  // and the counted value would give "-040".
  wagered.counted_at = taken_at + 5;  // where the stake counts is no part of the record
  wagered.price = price;
  wagered.pitchers = pitchers;
  return wagered;
}

// The team count is passed apart from the teams because it is not always their number: a
// single-team bet has one team but stores a count of 0 at byte 25.
WagerValue wager(WagerKind kind, int acct_no, Amount stake, int team_count, std::vector<WagerTeam> teams,
                 Amount lay = 0, Amount take = 0) {
  WagerValue value;
  value.kind = kind;
  value.acct_no = acct_no;
  // Two places in the record depend on this one date: the six digits inside the key, and
  // "26/12/21" with slashes at byte 37.
  value.sched_date = "261221";
  value.stake = stake;
  value.team_count = team_count;
  value.teams = std::move(teams);
  value.lay_odds = lay;
  value.take_odds = take;
  return value;
}

// Set after the value is built, since it matters to teasers alone. The record holds the option,
// one less than the type: type 2 is written as '1'.
WagerValue teaser_of(WagerValue value, int point_type) {
  value.point_type = point_type;
  return value;
}

// For baseball sides and totals the condition picks the last letters of the type code, so
// kHomeListed on a side ends up as "SLH".
WagerValue on_condition(WagerValue value, PitcherCondition condition) {
  value.condition = condition;
  return value;
}

// Whole records are compared, so a case covers the fields that must be filled and those that must
// stay blank for its kind. The same bytes serve different kinds: an ordinary wager has its line at
// 130 and its total at 134, while a baseball side has its money line at 133 and its run line at
// 137.
TEST(WagerValue, EachKindLaysItsFieldsAtTheirOffsets) {
  struct Case {
    WagerValue wager;
    // Becomes the last digit of the 15-byte key. Account 1001, date 261221, sport 1, team 501 and
    // sequence 2 give "100126122115012".
    int seq;
    // Hours and minutes as a plain number; the record pads it to four digits, so 905 is stored as
    // "0905".
    Amount entry_time;
    // Some signed fields carry a separate leading sign, as in "-045". Others mark a negative in
    // the last digit, where 'p' stands for 0 and 'u' for 5: -15 is "01u", -130 is "13p" and -1400
    // is "0140p".
    std::string bytes;
    // Counted as the reader for that sport counts: a three-team parlay reads back 2 further legs,
    // a three-team baseball parlay all 3.
    int legs;  // the leg entries it reads back with
    const char* comment;
  };
  // On an ordinary wager the first team fills either its line or its total, and the other is
  // stored as zero: a side at -45 gives "-045" and "0000", an over at 2100 gives "+000" and
  // "2100". Names are cut or padded to 7 characters, but to 4 in a baseball parlay's entries.
  const Case kCases[] = {
      {wager(WagerKind::kStraight, 1001, 300, 0, {team('1', 501, "LAKERS", Side::kSide, -45)}, 110, 10), 2, 1030,
       laid_out({{0, "100126122115012"}, {15, "LAKERS"}, {22, "STR"}, {25, "0"}, {26, "0"}, {27, "000300"},
                 {33, "1030"}, {37, "26/12/21"}, {130, "-045"}, {134, "0000"}, {138, "110"}, {141, "10"},
                 {143, "+000000"}, {150, "0"}}),
       0, "a straight bet: its line, no total, the straight odds"},
      {wager(WagerKind::kTotal, 101, 0, 0, {team('7', 301, "MAPLELEAFS", Side::kUnder, 55)}, 105, 9), 1, 905,
       laid_out({{0, "010126122173011"}, {15, "MAPLELE"}, {22, "TOT"}, {25, "0"}, {26, "2"}, {27, "000000"},
                 {33, "0905"}, {37, "26/12/21"}, {130, "+000"}, {134, "0055"}, {138, "105"}, {141, "09"},
                 {143, "+000000"}, {150, "5"}}),
       0, "a total under of nothing staked: status 5, the name cut to 7"},
      {wager(WagerKind::kParlay, 1002, 301, 3,
             {team('1', 503, "KNICKS", Side::kOver, 2100), team('3', 103, "BEARS", Side::kSide, -70),
              team('3', 102, "PATRIOTS", Side::kUnder, 445)},
             100, 60),
       1, 1030,
       laid_out({{0, "100226122115031"}, {15, "KNICKS"}, {22, "PAR"}, {25, "3"}, {26, "1"}, {27, "000301"},
                 {33, "1030"}, {37, "26/12/21"}, {45, "3103BEARS  0-0070"}, {62, "3102PATRIOT2+0445"},
                 {130, "+000"}, {134, "2100"}, {138, "100"}, {141, "60"}, {143, "+000000"}, {150, "0"}}),
       2, "a parlay over its first team's total: the further teams in leg entries 1 and 2"},
      {wager(WagerKind::kParlay, 1002, 60, 6,
             {team('1', 501, "LAKERS", Side::kSide, -45), team('1', 503, "KNICKS", Side::kSide, 20),
              team('3', 101, "JETS", Side::kUnder, 445), team('3', 103, "BEARS", Side::kSide, -70),
              team('3', 105, "GIANTS", Side::kOver, 410), team('7', 301, "RANGERS", Side::kSide, -15)},
             10, 39),
       3, 1030,
       laid_out({{0, "100226122115013"}, {15, "LAKERS"}, {22, "PAR"}, {25, "6"}, {26, "0"}, {27, "000060"},
                 {33, "1030"}, {37, "26/12/21"}, {45, "1503KNICKS 0+0020"}, {62, "3101JETS   2+0445"},
                 {79, "3103BEARS  0-0070"}, {96, "3105GIANTS 1+0410"}, {113, "7301RANGERS0-0015"},
                 {130, "-045"}, {134, "0000"}, {138, "010"}, {141, "39"}, {143, "+000000"}, {150, "0"}}),
       5, "six teams fill the five leg entries, 45 to 129"},
      {teaser_of(wager(WagerKind::kTeaser, 1004, 60, 2,
                       {team('3', 104, "PACKERS", Side::kSide, 70), team('3', 106, "EAGLES", Side::kSide, -10)}, 120,
                       10),
                 2),
       1, 1030,
       laid_out({{0, "100426122131041"}, {15, "PACKERS"}, {22, "TEA"}, {25, "2"}, {26, "0"}, {27, "000060"},
                 {33, "1030"}, {37, "26/12/21"}, {45, "3106EAGLES 1-0010"}, {130, "+070"}, {134, "0000"},
                 {138, "120"}, {141, "10"}, {143, "+000000"}, {150, "0"}}),
       1, "a teaser of point type 2: option 1 at byte 56, in every leg"},
      {on_condition(wager(WagerKind::kBaseballSide, 1005, 140, 0,
                          {team('6', 902, "CUBS", Side::kSide, -15, -140, {18, 0})}),
                    PitcherCondition::kHomeListed),
       1, 1030,
       laid_out({{0, "100526122169021"}, {15, "CUBS"}, {22, "SLH"}, {25, "0"}, {26, "0"}, {27, "000140"},
                 {33, "1030"}, {37, "26/12/21"}, {58, "018"}, {61, "000"}, {133, "-140"}, {143, "+000000"},
                 {150, "0"}}),
       0, "a baseball side on its money line, the home pitcher listed: no run line, no odds"},
      {on_condition(wager(WagerKind::kBaseballSide, 1005, 30, 0,
                          {team('6', 905, "DODGERS", Side::kSide, -15, 0, {48, 33})}),
                    PitcherCondition::kBothListed),
       4, 1030,
       laid_out({{0, "100526122169054"}, {15, "DODGERS"}, {22, "SLP"}, {25, "0"}, {26, "0"}, {27, "000030"},
                 {33, "1030"}, {37, "26/12/21"}, {58, "048"}, {61, "033"}, {133, "+000"}, {137, "01u"},
                 {143, "+000000"}, {150, "0"}}),
       0, "on a zero money line: the run line -1.5 signed in its last digit"},
      {on_condition(wager(WagerKind::kBaseballTotal, 1005, 50, 0,
                          {team('6', 903, "YANKEES", Side::kUnder, 90, -130)}),
                    PitcherCondition::kAction),
       1, 1030,
       laid_out({{0, "100526122169031"}, {15, "YANKEES"}, {22, "TAC"}, {25, "0"}, {26, "2"}, {27, "000050"},
                 {33, "1030"}, {37, "26/12/21"}, {58, "000"}, {61, "000"}, {137, "090"}, {140, "13p"},
                 {143, "+000000"}, {150, "0"}}),
       0, "a baseball total under on action: the total and its price, no money line"},
      {wager(WagerKind::kBaseballParlay, 1005, 20, 3,
             {team('6', 901, "METS", Side::kSide, 0, 120), team('6', 905, "DODGERS", Side::kSide, -15, 0, {48, 0}),
              team('6', 902, "CUBS", Side::kSide, 0, -140, {18, 3})}),
       1, 1030,
       laid_out({{0, "100526122169011"}, {15, "METS"}, {22, "PAR"}, {25, "3"}, {26, "0"}, {27, "000020"},
                 {33, "1030"}, {37, "26/12/21"}, {45, "6901METS01200000000"}, {67, "6905DODG0001u048000"},
                 {89, "6902CUBS0140p018003"}, {133, "+000000"}, {143, "+000000"}, {150, "0"}}),
       3, "a baseball parlay: every team in the 22-byte entries, money lines times ten, a run line as it is"},
  };
  for (const Case& c : kCases) {
    const CustRecord record = wager_record(c.wager, c.seq, c.entry_time);
    EXPECT_EQ(record.bytes(), c.bytes) << c.comment;
    EXPECT_EQ(wager_kind(record), c.wager.kind) << c.comment;
    // The first team's sport picks the reader, because baseball parlays use 22-byte entries and
    // the other sports 17-byte ones over the same part of the record.
    const bool baseball = c.wager.teams.front().sport.is_baseball();
    // Reading the legs back checks the count byte together with the type code and sport, which the
    // byte comparison alone does not show to be usable.
    EXPECT_EQ(baseball ? baseball_leg_count(record) : further_leg_count(record), c.legs) << c.comment;
  }
}

}  // namespace
}  // namespace tb::testing
