// The odds tables on the scripted terminal: each change reaches its own bytes of the
// chosen sport's control record and nothing else; the prompts refuse what each table
// has no entry for.
#include <gtest/gtest.h>

#include "setup/setup_office.h"

namespace tb::testing {
namespace {

// A pair is three digits of LAY in tenths followed by two of TK, so 11.5 and 12 are stored as
// 11512.
void set_pair(LineRecord& record, line::OddsField field, Amount lay10, Amount take) {
  record.set(field.lay, lay10);
  record.set(field.take, take);
}

// Control records whose odds differ per sport, so a value shown or stored on the wrong
// row shows: straight LAY 10.5, 5.0, 0.5, 0 for sports 1 to 4, totals likewise.
void open_odds_office(TestOffice& office) {
  // Indexed by sport, from sport 1 at index 0. The small and zero values are there to show how
  // leading zeros are blanked in the table.
  const Amount lays[] = {105, 50, 5, 0, 110, 110, 120};
  const Amount takes[] = {10, 5, 0, 0, 10, 10, 11};
  for (char sport = '1'; sport <= '7'; ++sport) {
    LineRecord record = control_record(sport);
    const int i = sport - '1';
    set_pair(record, line::straight_odds, lays[i], takes[i]);
    // The totals get the same values as the straight odds, so the tests tell the two pairs apart
    // by the bytes that change and not by the figures first shown.
    set_pair(record, line::total_odds, lays[i], takes[i]);
    // Hockey gets a line style so that the straight table has one to show and the over/under table
    // one to leave out.
    if (sport == '7') record.set(line::hockey_line_style, "2");
    office.put(record);
  }
  office.put(anchor_record());
}

// One visit to the straight table: three refused sports, one change to sport 3, then a 9 to leave
// the table and another to leave the menu.
TEST(StraightOdds, TableChangeAndRefusedSports) {
  TestOffice office;
  open_odds_office(office);
  // The bytes are copied before the run so the record can be compared whole afterwards. Sport 1
  // serves as the neighbour that must not change.
  const std::string nfl_before(office.line("3000000000").bytes());
  const std::string nba_before(office.line("1000000000").bytes());
  // The first entry picks the table from the menu. 6, 8 and 0 are refused as sports, 3 is taken,
  // and the next two are its LAY and TK.
  auto run = run_setup(office, "14", " ", {"1", "6", "8", "0", "3", "11.5", "12", "9", "9"});
  EXPECT_FALSE(run.script_ended);
  const std::vector<std::string> accepts = {
      "at 18,27 width 1", "at 24,14 width 1", "at 24,14 width 1", "at 24,14 width 1", "at 24,14 width 1",
      "at 22,31 width 4", "at 22,36 width 2", "at 24,14 width 1", "at 18,27 width 1"};
  EXPECT_EQ(accepts_of(run.transcript), accepts) << "6, 8 and 0 ask for the sport again";
  // Accept 2 is the first sport prompt, so this is the table before any change.
  auto table = rows_at_accept_of(run.transcript, 2);
  EXPECT_EQ(table[7], row_of({{26, "STRAIGHT BET ODDS"}}));
  EXPECT_EQ(table[11], row_of({{26, "1."}, {30, "10.5"}, {36, "10"}}));
  EXPECT_EQ(table[12], row_of({{26, "2."}, {30, " 5.0"}, {36, " 5"}}));
  EXPECT_EQ(table[14], row_of({{26, "3."}, {30, "  .5"}}));
  EXPECT_EQ(table[15], row_of({{26, "4."}})) << "a zero LAY is four spaces, a zero TK two";
  EXPECT_EQ(table[18], row_of({{26, "7."}, {30, "12.0"}, {36, "11"}, {41, "Canadian Line"}}));
  EXPECT_EQ(table[23], row_of({{1, "Select Sport"}, {14, "0"}, {17, "(Enter 1-7 or 9)"}}));
  EXPECT_EQ(rows_at_accept_of(run.transcript, 6)[21], row_of({{31, "00.0"}, {36, "00"}}))
      << "LAY and TK are filled with zero before they are typed";
  auto after = rows_at_accept_of(run.transcript, 8);
  EXPECT_EQ(after[14], row_of({{26, "3."}, {30, "11.5"}, {36, "12"}}));
  EXPECT_EQ(after[21], "") << "the entry row is cleared when the form is drawn again";
  // The straight pair takes the five bytes from offset 10. Comparing the whole record shows that
  // nothing else in it moved.
  EXPECT_EQ(office.line("3000000000").bytes(), with_bytes(nfl_before, 10, "11512"));
  EXPECT_EQ(office.line("1000000000").bytes(), nba_before);
}

TEST(StraightOdds, OverUnderShowsNoLineStyle) {
  TestOffice office;
  open_odds_office(office);
  const std::string hockey_before(office.line("7000000000").bytes());
  // Hockey is the sport changed because it has a line style; the row must stay without one after
  // the change as well.
  auto run = run_setup(office, "14", " ", {"2", "7", "9.5", "10", "9", "9"});
  auto table = rows_at_accept_of(run.transcript, 2);
  EXPECT_EQ(table[7], row_of({{26, " OVER/UNDER ODDS "}}));
  EXPECT_EQ(table[18], row_of({{26, "7."}, {30, "12.0"}, {36, "11"}}));
  // Accept 5 is the sport prompt that follows the stored change, with the row drawn again.
  EXPECT_EQ(rows_at_accept_of(run.transcript, 5)[18], row_of({{26, "7."}, {30, " 9.5"}, {36, "10"}}));
  EXPECT_EQ(office.line("7000000000").bytes(), with_bytes(hockey_before, 15, "09510"))
      << "9.5 stores 095 in the totals pair; the straight pair stays";
}

// A team count outside 2 to 5 drops the chosen sport too, so the script has to enter 7 again each
// time before it reaches the odds.
TEST(ParlayOdds, TwoToFiveTeamsRedrawnFromTheFile) {
  TestOffice office;
  open_odds_office(office);
  const std::string hockey_before(office.line("7000000000").bytes());
  // After the menu's 3, the pairs 7, 1 and 7, 6 are refused for their team counts, and the single
  // 6 and 0 as sports. Then 7 and 3 pick hockey with three teams, and 110 and 80 are its LAY and
  // TK.
  auto run = run_setup(office, "14", " ", {"3", "7", "1", "7", "6", "6", "0", "7", "3", "110", "80", "9", "9"});
  EXPECT_FALSE(run.script_ended);
  const std::vector<std::string> accepts = {
      "at 18,27 width 1", "at 24,14 width 1", "at 21,25 width 1", "at 24,14 width 1", "at 21,25 width 1",
      "at 24,14 width 1", "at 24,14 width 1", "at 24,14 width 1", "at 21,25 width 1", "at 21,29 width 4",
      "at 21,35 width 2", "at 24,14 width 1", "at 18,27 width 1"};
  EXPECT_EQ(accepts_of(run.transcript), accepts)
      << "1 and 6 teams go back to the sport; so do 6 and 0 as a sport";
  auto table = rows_at_accept_of(run.transcript, 2);
  EXPECT_EQ(table[6], row_of({{29, "   PARLAY ODDS"}}));
  EXPECT_EQ(table[8], row_of({{20, "2 TMS"}, {30, "3 TMS"}, {40, "4 TMS"}, {50, "5 TMS"}}));
  EXPECT_EQ(table[10], row_of({{16, "1."}, {19, "10.0"}, {25, "28"}, {29, "10.0"}, {35, "62"}, {39, " 1.0"},
                               {45, "12"}, {49, " 1.0"}, {55, "22"}}))
      << "the NBA's own parlay odds";
  EXPECT_EQ(rows_at_accept_of(run.transcript, 12)[17],
            row_of({{16, "7."}, {19, "10.0"}, {25, "22"}, {29, "10.0"}, {35, "80"}, {39, " 1.0"}, {45, " 6"},
                    {49, " 1.0"}, {55, "16"}}))
      << "110 typed as LAY keeps 10.0";
  // The parlay pairs follow each other in five bytes each, from two teams at offset 20, so three
  // teams are at 25. The typed 110 is kept as 10.0 and stored as 100, followed by 80.
  EXPECT_EQ(office.line("7000000000").bytes(), with_bytes(hockey_before, 25, "10080"));
}

// The teaser path asks for sport, family, point type and team count before the odds. A refused
// team count is asked again on the spot, where the parlay table would go back to the sport.
TEST(TeaserOdds, NcaaFootballSixAndAHalfPointsFourTeams) {
  TestOffice office;
  open_odds_office(office);
  const std::string before(office.line("4000000000").bytes());
  // 6 is refused as a sport and 4 is taken; 1 is the football family, 2 the point type, 7 a
  // refused team count and 4 a good one. The empty entry answers the accept at 24,19 after the
  // odds are stored.
  auto run = run_setup(office, "14", " ", {"4", "6", "4", "1", "2", "7", "4", "10.0", "25", "", "9", "9"});
  EXPECT_FALSE(run.script_ended);
  const std::vector<std::string> accepts = {
      "at 18,27 width 1", "at 24,14 width 1", "at 24,14 width 1", "at 24,31 width 1", "at 24,28 width 1",
      "at 21,25 width 1", "at 21,25 width 1", "at 21,29 width 4", "at 21,35 width 2", "at 24,19 width 1",
      "at 24,14 width 1", "at 18,27 width 1"};
  EXPECT_EQ(accepts_of(run.transcript), accepts) << "baseball starts the function again; 7 teams are asked again";
  // 6- is how the screen writes six and a half points.
  EXPECT_EQ(rows_at_accept_of(run.transcript, 5)[23], row_of({{1, "1=6 Pts, 2=6- Pts, 3=7 Pts"}, {28, "0"}}));
  auto at_teams = rows_at_accept_of(run.transcript, 6);
  EXPECT_EQ(at_teams[6], row_of({{29, "   TEASER ODDS"}}));
  EXPECT_EQ(at_teams[7], row_of({{30, " 6- POINT TEASER"}}));
  EXPECT_EQ(at_teams[8], row_of({{20, "2 TMS"}, {30, "3 TMS"}, {40, "4 TMS"}, {50, "5 TMS"}, {60, "6 TMS"}}));
  EXPECT_EQ(at_teams[10], row_of({{16, "1."}})) << "a football point type shows only the football rows";
  EXPECT_EQ(at_teams[14], row_of({{16, "4."}, {19, "12.0"}, {25, " 9"}, {29, "10.0"}, {35, "17"}, {39, "10.0"},
                                  {45, "29"}, {49, "10.0"}, {55, "44"}, {59, "10.0"}, {65, "59"}}))
      << "NCAA FOOTBALL's own teaser odds";
  EXPECT_EQ(at_teams[17], "") << "the hockey row is cleared";
  // At the accept after the odds the new TK of 25 is already in the four-team column, and the
  // other columns are as before.
  EXPECT_EQ(rows_at_accept_of(run.transcript, 10)[14],
            row_of({{16, "4."}, {19, "12.0"}, {25, " 9"}, {29, "10.0"}, {35, "17"}, {39, "10.0"}, {45, "25"},
                    {49, "10.0"}, {55, "44"}, {59, "10.0"}, {65, "59"}}));
  // The teaser odds start at offset 40, with 25 bytes for each point type and five for each team
  // count from two to six. The second point type and four teams give 40 + 25 + 10 = 75.
  EXPECT_EQ(office.line("4000000000").bytes(), with_bytes(before, 75, "10025"));
}

// Every case compares all seven control records, so a refused or abandoned entry must leave each
// of them byte for byte as it was.
TEST(TeaserOdds, SixTeamsAndTheFamilyMismatch) {
  struct Case {
    std::vector<std::string> script;
    // An empty key matches no record, which makes the loop below expect no change at all.
    std::string key;
    std::size_t offset;  // where the pair lands; 0: nothing stored
    const char* comment;
  };
  // In the first case the third point type and six teams give 40 + 50 + 20 = 110. In the mismatch
  // cases the empty entry answers the message; the cases that start again or leave with 9 have no
  // message to answer.
  const Case cases[] = {
      {{"4", "2", "2", "3", "6", "9.0", "70", "", "9", "9"}, "2000000000", 40 + 50 + 20, "5 points, 6 teams"},
      {{"4", "1", "1", "1", "", "9", "9"}, "", 0, "NBA with Football: the mismatch"},
      {{"4", "3", "2", "2", "", "9", "9"}, "", 0, "NFL with Baskets: the mismatch"},
      {{"4", "7", "8", "0", "9", "9"}, "", 0, "hockey, 8 and 0 start again"},
      {{"4", "5", "9", "9"}, "", 0, "9 at the family prompt leaves"},
      {{"4", "3", "1", "1", "9", "9"}, "", 0, "9 at the team count leaves, having only looked at the table"},
  };
  for (const Case& c : cases) {
    TestOffice office;
    open_odds_office(office);
    const std::vector<std::string> before = all_controls(office);
    auto run = run_setup(office, "14", " ", c.script);
    EXPECT_FALSE(run.script_ended) << c.comment;
    for (char s = '1'; s <= '7'; ++s) {
      std::string expected = before[s - '1'];
      // The typed 9.0 and 70, as stored: 090 and 70.
      if (control_key(Sport(s)) == c.key) expected = with_bytes(expected, c.offset, "09070");
      EXPECT_EQ(office.line(control_key(Sport(s))).bytes(), expected) << c.comment << ", sport " << s;
    }
  }
  // The mismatch is played once more, this time for the message and where it waits.
  TestOffice office;
  open_odds_office(office);
  auto run = run_setup(office, "14", " ", {"4", "1", "1", "1", "", "9", "9"});
  EXPECT_EQ(rows_at_accept_of(run.transcript, 5)[23],
            row_of({{1, "Sport Selected"}, {16, "Invalid For Point Type."}, {40, "Re-Select"}}));
  // The message ends at column 48, so the accept stands one blank further on, at 50.
  EXPECT_EQ(accepts_of(run.transcript)[4], "at 24,50 width 1");
}

}  // namespace
}  // namespace tb::testing
