// The lines of an account's activity: each kind of wager with its marker and its line or
// total, a teaser's points read from its points option and its open lines moved by them,
// and baseball's money lines and pitcher conditions.
#include "review/activity_lines.h"

#include <gtest/gtest.h>

#include "common/screen/screen.h"
#include "support/record_builders.h"
#include "support/scripted_keys.h"

namespace tb::review {
namespace {

using testing::row_of;

// Draws the fields on a screen and reads the row back, so a test checks where each text lands as
// well as its wording. The put and the read must name the same row. Columns count from 1 and the
// string from 0, so column 48 is index 47.
std::string shown(const RowTexts& texts) {
  Screen screen;
  for (const auto& t : texts) screen.put(9, t.col, t.text);
  return screen.row_text(9);
}

// A teaser's first team on -2.0 and its second on +3.0, open unless a status is given.
CustRecord two_team_teaser(char sport, char option, char status = '0', Amount result = 0) {
  // Lines are held in tenths: -20 is -2.0 and 30 is +3.0. The option digit picks the points for
  // the sport, so '1' means 6 1/2 in football but 4 1/2 in basketball. The status and result are
  // laid over the finished wager.
  CustRecord wager = testing::teaser({}, {sport, 103, '0', -20}, {{sport, 105, '0', 30}}, option, 60, 120, 10);
  return testing::with_status(wager, status, result);
}

// The marker is the one expected on the wager line; the leg line can differ from it, which the
// loop allows for.
struct TeaserCase {
  CustRecord wager;
  std::string marker, first_line, second_line;  // at 48, at 53 on the wager line and on the leg line
  const char* comment;
};

TEST(ActivityLines, ATeasersPointsFromItsOptionAndItsOpenLinesMovedByThem) {
  // With sport '3' and option '1' the points are 6.5, so -2.0 becomes +4.5 and +3.0 becomes +9.5.
  // Only the open wagers, status '0', are moved like this; the graded and posted ones keep -2.0
  // and +3.0, since adding the points there would show a line the record does not hold.
  const TeaserCase kCases[] = {
      {two_team_teaser('3', '0'), "6 ", " + 4.0", " + 9.0", "football, 6 points"},
      {two_team_teaser('3', '1'), "6-", " + 4.5", " + 9.5", "football, 6 1/2 points"},
      {two_team_teaser('4', '2'), "7 ", " + 5.0", " +10.0", "college football, 7 points"},
      {two_team_teaser('5', '1'), "6-", " + 4.5", " + 9.5", "sport 5 is football"},
      {two_team_teaser('1', '0'), "4 ", " + 2.0", " + 7.0", "basketball, 4 points"},
      {two_team_teaser('2', '1'), "4-", " + 2.5", " + 7.5", "college basketball, 4 1/2 points"},
      {two_team_teaser('1', '2'), "5 ", " + 3.0", " + 8.0", "basketball, 5 points"},
      {two_team_teaser('3', '1', '8', 50), "6-", " - 2.0", " + 3.0", "graded: the lines as stored"},
      {two_team_teaser('3', '2', '9', -66), "7 ", " - 2.0", " + 3.0", "posted: the lines as stored"},
      {two_team_teaser('3', '1', '8', 0), "NA", " - 2.0", " + 3.0", "graded with no result: no action"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.comment);
    const std::string line = shown(wager_line_texts(c.wager));
    // Index 47 is screen column 48 and index 52 is column 53.
    EXPECT_EQ(line.substr(47, 2), c.marker) << c.comment;
    EXPECT_EQ(line.substr(52, 6), c.first_line) << c.comment;
    // The first team sits on the wager line, so a two-team teaser has one further leg. The
    // assertion stops the test before a leg that is not there is asked for.
    ASSERT_EQ(further_legs(c.wager), 1) << c.comment;
    const std::string leg = shown(leg_line_texts(c.wager, 1));
    EXPECT_EQ(leg.substr(52, 6), c.second_line) << c.comment;
    // No action is marked on the wager line alone. The one NA case has football option '1', which
    // is why its leg is expected to show 6- and why that text can be written out here.
    EXPECT_EQ(leg.substr(47, 2), c.marker == "NA" ? "6-" : c.marker) << c.comment << ": the leg keeps the points";
  }
}

TEST(ActivityLines, AParlaysLegsEachWithTheirSideAndLineOrTotal) {
  // The third value of each leg is its side: '0' a team with its line, '1' over and '2' under.
  // Totals are in tenths like lines, so 2105 shows as 210.5.
  const CustRecord wager = testing::parlay({}, {'1', 1, '0', -55}, {{'1', 3, '1', 2105}, {'1', 6, '2', 1980}}, 25, 100,
                                           60);
  // The first leg shares the wager's own row, so this row alone has the amount 25 and the time.
  EXPECT_EQ(shown(wager_line_texts(wager)),
            row_of({{3, "1"}, {9, "001"}, {16, "TEAM001"}, {28, "PAR"}, {38, "25"}, {43, "3"}, {54, "- 5.5"},
                    {70, "0"}, {73, "10:30"}}));
  ASSERT_EQ(further_legs(wager), 2);
  // Leg numbers start at 1 for the first leg after the one on the wager line. The amount column
  // reads 0 here, so the stake of 25 is not shown again for each leg.
  EXPECT_EQ(shown(leg_line_texts(wager, 1)),
            row_of({{3, "1"}, {9, "003"}, {16, "TEAM003"}, {28, "PAR"}, {39, "0"}, {48, "OV"}, {54, "210.5"}}));
  EXPECT_EQ(shown(leg_line_texts(wager, 2)),
            row_of({{3, "1"}, {9, "006"}, {16, "TEAM006"}, {28, "PAR"}, {39, "0"}, {48, "UN"}, {54, "198.0"}}));
  EXPECT_EQ(further_legs(testing::straight_bet({}, '1', 1, -55, 25)), 0);
}

// An empty line means the whole row is not compared for that case; its pitcher marker is checked
// by itself after the loop.
struct BaseballCase {
  CustRecord wager;
  std::string line;
  const char* comment;
};

TEST(ActivityLines, BaseballMoneyLinesAtColumn55WithThePitcherCondition) {
  using testing::baseball_side;
  using testing::baseball_total;
  // Prices are whole numbers, so -140 shows as -140, while a total is still in tenths and 85 shows
  // as 8.5. The odd pitcher belongs to the visitor and the even one to the home team. The order of
  // the cases matters: the checks after the loop pick the third and fourth by index.
  const BaseballCase kCases[] = {
      {baseball_side({}, 11, "SAC", -140, 0, 300),
       row_of({{3, "6"}, {9, "011"}, {16, "TEAM011"}, {28, "SAC"}, {37, "300"}, {43, "0"}, {55, "-140"}, {70, "0"},
               {73, "10:30"}, {79, "AC"}}),
       "action: neither pitcher stored"},
      {baseball_side({}, 12, "SLP", 120, 0, 50, {.odd = 7, .even = 8}),
       row_of({{3, "6"}, {9, "012"}, {16, "TEAM012"}, {28, "SLP"}, {38, "50"}, {43, "0"}, {56, "120"}, {70, "0"},
               {73, "10:30"}, {79, "LP"}}),
       "both listed pitchers"},
      {baseball_side({}, 12, "SLH", 120, 0, 50, {.even = 8}), "", "the home pitcher"},
      {baseball_side({}, 11, "SLV", -110, 0, 50, {.odd = 7}), "", "the visitor's pitcher"},
      {baseball_total({}, 11, "TLP", '2', 85, -110, 100, {.odd = 7, .even = 8}),
       row_of({{3, "6"}, {9, "011"}, {16, "TEAM011"}, {28, "TLP"}, {37, "100"}, {43, "0"}, {48, "UN"}, {56, "8.5"},
               {70, "0"}, {73, "10:30"}}),
       "a total shows its total at 53 and no pitcher marker"},
  };
  for (const auto& c : kCases) {
    if (c.line.empty()) continue;
    EXPECT_EQ(shown(baseball_wager_line_texts(c.wager)), c.line) << c.comment;
  }
  // Index 78 is column 79, where the two-letter pitcher marker starts.
  EXPECT_EQ(shown(baseball_wager_line_texts(kCases[2].wager)).substr(78, 2), "LH");
  EXPECT_EQ(shown(baseball_wager_line_texts(kCases[3].wager)).substr(78, 2), "LV");
}

}  // namespace
}  // namespace tb::review
