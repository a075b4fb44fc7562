// What a wager record means to every program: its kind, status, side, teaser points,
// pitcher condition and legs, and the same answer for a byte that is none of the codes.
#include "common/records/wager.h"

#include <gtest/gtest.h>

#include "support/record_builders.h"

namespace tb::testing {
namespace {

// Takes the record by value, so the record passed in is unchanged. Writing the code raw lets a
// test pair a sport with a type that does not belong to it.
CustRecord with_type(CustRecord wager, std::string_view type) {
  wager.put_raw(cust::wager_type, type);
  return wager;
}

// Sets one byte by its offset whatever field it belongs to, which is how the leg tests store a
// team count that disagrees with the legs laid down. The offset is not checked against the
// record's length.
CustRecord with_byte(CustRecord wager, std::size_t offset, char byte) {
  wager.data()[offset] = byte;
  return wager;
}

// Neither the sport nor the code settles the kind alone. "PAR" is a parlay on sport '3', a
// baseball parlay on '6', and not graded on '0' or '8'. Code and sport must belong together, so
// "STR" on baseball and "SAC" on basketball both come back as kNotGraded.
TEST(Wager, KindByTypeCodeAndSport) {
  struct Case {
    char sport;
    std::string_view type;
    WagerKind kind;
    const char* comment;
  };
  const Case kCases[] = {
      {'1', "STR", WagerKind::kStraight, "a straight bet"},
      {'7', "TOT", WagerKind::kTotal, "a hockey total"},
      {'3', "PAR", WagerKind::kParlay, "a parlay"},
      {'2', "TEA", WagerKind::kTeaser, "a teaser"},
      {'6', "SAC", WagerKind::kBaseballSide, "baseball side, action"},
      {'6', "SLP", WagerKind::kBaseballSide, "both listed pitchers"},
      {'6', "SLH", WagerKind::kBaseballSide, "the home pitcher"},
      {'6', "SLV", WagerKind::kBaseballSide, "the visitor's"},
      {'6', "TAC", WagerKind::kBaseballTotal, "baseball total, action"},
      {'6', "TLP", WagerKind::kBaseballTotal, "baseball total, both pitchers"},
      {'6', "PAR", WagerKind::kBaseballParlay, "a baseball parlay"},
      {'6', "STR", WagerKind::kNotGraded, "baseball has no STR"},
      {'6', "TLH", WagerKind::kNotGraded, "a total on one pitcher is no code"},
      {'1', "SAC", WagerKind::kNotGraded, "a baseball code on basketball"},
      {'0', "STR", WagerKind::kNotGraded, "no sport"},
      {'8', "PAR", WagerKind::kNotGraded, "a sport beyond the seven"},
      {'3', "str", WagerKind::kNotGraded, "codes are upper case"},
  };
  // The base record is the same straight bet each time apart from its sport; the type is
  // overwritten afterwards, so the result can differ only through those two fields.
  for (const Case& c : kCases)
    EXPECT_EQ(wager_kind(with_type(straight_bet({}, c.sport, 11, 0, 100), c.type)), c.kind) << c.comment;
}

// Side codes map one to one onto the four conditions, but totals have just two codes. A total
// taken with kHomeListed is stored as "TLP" and reads back as kBothListed, so the condition does
// not survive the round trip on a total.
TEST(Wager, BaseballCodesAndTheirPitcherConditions) {
  struct Case {
    PitcherCondition condition;
    std::string_view side, total;
  };
  const Case kCases[] = {
      {PitcherCondition::kAction, "SAC", "TAC"},
      {PitcherCondition::kBothListed, "SLP", "TLP"},
      {PitcherCondition::kHomeListed, "SLH", "TLP"},    // a total stands on both or none
      {PitcherCondition::kVisitorListed, "SLV", "TLP"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(baseball_side_type(c.condition), c.side);
    EXPECT_EQ(baseball_total_type(c.condition), c.total);
    // The way back is checked on the side code alone, since three conditions share one total code.
    EXPECT_EQ(pitcher_condition_of(c.side), c.condition) << c.side;
  }
  EXPECT_EQ(pitcher_condition_of("TAC"), PitcherCondition::kAction);
  EXPECT_EQ(pitcher_condition_of("TLP"), PitcherCondition::kBothListed);
  // A code that carries no pitcher condition gives an empty result instead of defaulting to
  // action; a lone "S" padded with blanks is not enough to match.
  EXPECT_EQ(pitcher_condition_of("STR"), std::nullopt);
  EXPECT_EQ(pitcher_condition_of("S  "), std::nullopt);
}

// The marker is worked out from the two stored pitcher numbers, where zero means that none is
// listed. The even number comes first and belongs to the home team: (12, 0) gives "LH" and (0, 11)
// gives "LV".
TEST(Wager, PitcherMarkerFromThePitchersCarried) {
  struct Case {
    Amount even, odd;
    std::string_view marker;
    const char* comment;
  };
  const Case kCases[] = {
      {0, 0, "AC", "action: no pitcher stored"},
      {12, 11, "LP", "both listed pitchers"},
      {12, 0, "LH", "only the home (even) team's"},
      {0, 11, "LV", "only the visitor's"},
  };
  for (const Case& c : kCases) EXPECT_EQ(pitcher_marker(c.even, c.odd), c.marker) << c.comment;
}

// Reading is lenient and writing is strict. A choice byte other than '1' or '2' in these rows
// reads as a side, while side_code writes one fixed code for each Side.
TEST(Wager, SideChoiceCodesAndMarkers) {
  struct Case {
    char choice;
    Side side;
    std::string_view marker;
    const char* comment;
  };
  const Case kCases[] = {
      {'0', Side::kSide, "  ", "a side"},
      {'1', Side::kOver, "OV", "over"},
      {'2', Side::kUnder, "UN", "under"},
      {' ', Side::kSide, "  ", "a blank byte is a side"},
      {'3', Side::kSide, "  ", "so is any other digit"},
      {kNoActionLeg, Side::kSide, "  ", "a leg without action shows as a side"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(side_of(c.choice), c.side) << c.comment;
    EXPECT_EQ(over_under_marker(side_of(c.choice)), c.marker) << c.comment;
  }
  // The round trip holds from Side to code and back, not the other way: '3' reads as kSide, which
  // would be written as '0'.
  for (Side side : {Side::kSide, Side::kOver, Side::kUnder}) EXPECT_EQ(side_of(side_code(side)), side);
  EXPECT_EQ(side_code(Side::kSide), '0');
  EXPECT_EQ(side_code(Side::kOver), '1');
  EXPECT_EQ(side_code(Side::kUnder), '2');
}

// Each predicate is checked against each status, because they overlap and none is simply the
// opposite of another. A blank status is neither open, graded nor cancelled, yet is_action holds
// for it.
TEST(Wager, StatusOpenGradedZeroStakeNoActionAndCancelled) {
  struct Case {
    char status;
    // The result counts only once a wager is graded. Status '8' with 0 shows no action and with
    // 100 does not, while an open '0' with result 0 is not reported as no action.
    Amount result;
    bool open, zero_stake, graded, no_action, cancelled, action;
    const char* comment;
  };
  const Case kCases[] = {
      {'0', 0, true, false, false, false, false, true, "open: not graded yet"},
      {'5', 0, false, true, false, false, false, false, "a zero stake is never graded, and is no action"},
      {'8', 0, false, false, true, true, false, true, "graded, a push or no action"},
      {'9', 0, false, false, true, true, false, true, "posted, the same"},
      {'8', 100, false, false, true, false, false, true, "won"},
      {'9', -110, false, false, true, false, false, true, "lost"},
      {'C', 0, false, false, false, false, true, false, "cancelled: no wager at all"},
      {' ', 0, false, false, false, false, false, true, "a blank status is none of them"},
  };
  for (const Case& c : kCases) {
    const CustRecord wager = with_status(straight_bet({}, '1', 11, 35, 100), c.status, c.result);
    EXPECT_EQ(is_open(wager), c.open) << c.comment;
    EXPECT_EQ(is_zero_stake(wager), c.zero_stake) << c.comment;
    EXPECT_EQ(is_graded(wager), c.graded) << c.comment;
    EXPECT_EQ(shows_no_action(wager), c.no_action) << c.comment;
    EXPECT_EQ(is_cancelled(wager), c.cancelled) << c.comment;
    // is_action is false just for the zero stake here. It stays true for status 'C', so code that
    // must leave out cancelled wagers has to ask is_cancelled as well.
    EXPECT_EQ(is_action(wager), c.action) << c.comment;
  }
  // Exactly zero gets status '5'. A negative stake is treated like a positive one and starts open.
  EXPECT_EQ(status_for_stake(0), '5');
  EXPECT_EQ(status_for_stake(1), '0');
  EXPECT_EQ(status_for_stake(-1), '0');
}

// One option byte drives three answers: the points, the two-character marker and the points still
// to be shown on a wager's lines. All three must agree when the option has no meaning, giving an
// empty value, two blanks and 0.
TEST(Wager, TeaserPointsAreTheOptionInTheFirstTeamsSport) {
  struct Case {
    char first_sport, leg_sport, option;
    std::optional<Amount> points;  // tenths
    // Whole points, then '-' for a half or a space for none: 45 gives "4-" and 40 gives "4 ".
    std::string_view marker;
    const char* comment;
  };
  const Case kCases[] = {
      {'1', '1', '0', 40, "4 ", "NBA, 4 points"},
      {'2', '2', '1', 45, "4-", "NCAA hoops, 4.5 points"},
      {'2', '2', '2', 50, "5 ", "NCAA hoops, 5 points"},
      {'3', '3', '0', 60, "6 ", "NFL, 6 points"},
      {'3', '3', '1', 65, "6-", "NFL, 6.5 points"},
      {'4', '4', '2', 70, "7 ", "NCAA football, 7 points"},
      {'5', '5', '0', 60, "6 ", "WFL takes the football points"},
      {'1', '7', '0', 40, "4 ", "a hockey team in a basketball teaser moves 4, not 6"},
      {'3', '1', '2', 70, "7 ", "a basketball team in a football teaser moves 7, not 5"},
      {'7', '7', '1', 65, "6-", "a teaser on hockey first: every sport but basketball takes the football points"},
      {'1', '1', '3', std::nullopt, "  ", "no fourth option"},
      {'3', '3', ' ', std::nullopt, "  ", "a blank option"},
      {'3', '3', '/', std::nullopt, "  ", "the byte below \"0\""},
  };
  for (const Case& c : kCases) {
    const CustRecord wager =
        teaser({1}, {c.first_sport, 1, '0', -30}, {{c.leg_sport, 3, '0', -10}}, c.option, 100, 100, 18);
    EXPECT_EQ(teaser_points_of(wager), c.points) << c.comment;
    EXPECT_EQ(teaser_marker(wager), c.marker) << c.comment;
    EXPECT_EQ(shown_teaser_points(wager), c.points.value_or(0)) << c.comment << ": open, its lines moved";
    // Once a wager is graded its stored lines already include the teaser points, so adding them
    // again would move the lines twice. An NFL teaser with option '1' shows 65 while open and 0 at
    // status '8'.
    EXPECT_EQ(shown_teaser_points(with_status(wager, '8', 0)), 0) << c.comment << ": graded, already moved";
  }
}

// Point types count from 1 while stored options count from '0', so type 1 is option '0' and type 3
// is option '2'. Types 0 and 4 fall outside the range and give a blank marker.
TEST(Wager, TeaserMarkersOfEachPointTypeAsEntryShowsThem) {
  struct Case {
    char sport;
    int point_type;
    std::string_view marker;
  };
  const Case kCases[] = {
      {'1', 1, "4 "}, {'1', 2, "4-"}, {'2', 3, "5 "}, {'3', 1, "6 "}, {'4', 2, "6-"},
      {'5', 3, "7 "}, {'3', 0, "  "}, {'3', 4, "  "},
  };
  for (const Case& c : kCases) EXPECT_EQ(teaser_marker(Sport(c.sport), c.point_type), c.marker);
  EXPECT_EQ(teaser_points_option(1), '0');
  EXPECT_EQ(teaser_points_option(3), '2');
}

// The team count at byte 25 is data and may be wrong, so both readers limit it to the entries the
// record has room for. Five further teams of 17 bytes, or four baseball teams of 22 bytes, start
// at byte 45; reading past them would take the wager's own price fields for a leg.
TEST(Wager, LegsCarriedByEachKind) {
  const Leg leg{'1', 13, '0', 35};
  struct Case {
    CustRecord wager;
    // The two counts mean different things. A further count leaves out the first team, which has
    // its own fields, so a count of 9 would be 8 and is cut to 5. A baseball count includes the
    // first team, so 6 is cut to 4.
    int further, baseball;
    const char* comment;
  };
  const Case kCases[] = {
      {straight_bet({}, '1', 11, 35, 100), 0, 0, "a straight bet has none"},
      {parlay({}, {'1', 11, '0', 35}, {leg}, 100, 26, 10), 1, 0, "a 2-team parlay: one further team"},
      {parlay({}, {'1', 11, '0', 35}, {leg, leg, leg, leg, leg}, 100, 0, 0), 5, 0, "6 teams fill the five entries"},
      {with_byte(parlay({}, {'1', 11, '0', 35}, {leg}, 100, 26, 10), 25, '9'), 5, 0,
       "a team count of 9 reads no entry past the fifth"},
      {with_byte(parlay({}, {'1', 11, '0', 35}, {leg}, 100, 26, 10), 25, '0'), 0, 0, "a count of 0 reads none"},
      {teaser({}, {'3', 11, '0', 35}, {leg, leg}, '1', 100, 26, 10), 2, 0, "a 3-team teaser"},
      {baseball_parlay({}, {{901, '0', 1200}, {903, '0', -1400}, {905, '1', 85, -110}}, 20), 0, 3,
       "a baseball parlay keeps every team, the first too"},
      {with_byte(baseball_parlay({}, {{901, '0', 1200}, {903, '0', -1400}}, 20), 25, '6'), 0, 4,
       "no more than the four 22-byte entries"},
      {baseball_side({}, 902, "SLP", -140, 0, 140), 0, 0, "a baseball side has none"},
  };
  for (const Case& c : kCases) {
    // Both counters run on each wager: the one that does not fit the kind must answer 0, so a
    // baseball parlay is never read with the ordinary leg layout.
    EXPECT_EQ(further_leg_count(c.wager), c.further) << c.comment;
    EXPECT_EQ(baseball_leg_count(c.wager), c.baseball) << c.comment;
  }
}

// A baseball leg has one price field for two sorts of value, told apart by size alone: 90 or more
// in either direction is a money line times ten, and less is a run line in tenths. So -1400 is
// -140, while -15 is -1.5.
TEST(Wager, BaseballParlayPriceIsAMoneyLineFromNinePoints) {
  struct Case {
    Amount leg_price;
    bool money_line;
    const char* comment;
  };
  const Case kCases[] = {
      {1200, true, "+120 times ten"},   {-1400, true, "-140 times ten"}, {90, true, "+9.0: the least money line"},
      {-90, true, "and its favourite"}, {85, false, "+8.5 is a run line"}, {-15, false, "-1.5 run line"},
      {0, false, "zero"},
  };
  for (const Case& c : kCases) EXPECT_EQ(is_money_line_price(c.leg_price), c.money_line) << c.comment;
}

// The question is about the kind and not the side taken: a parlay whose first team is taken over
// is still not a total. The kinds are listed by hand, so a new one has to be added here to be
// covered.
TEST(Wager, TotalsAreTheKindsThatTakeOverOrUnder) {
  EXPECT_TRUE(is_total(WagerKind::kTotal));
  EXPECT_TRUE(is_total(WagerKind::kBaseballTotal));
  for (WagerKind kind : {WagerKind::kStraight, WagerKind::kParlay, WagerKind::kTeaser, WagerKind::kBaseballSide,
                         WagerKind::kBaseballParlay, WagerKind::kNotGraded})
    EXPECT_FALSE(is_total(kind));
}

}  // namespace
}  // namespace tb::testing
