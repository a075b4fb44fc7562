/*
 * Checks the payout arithmetic and the printed form of amounts against literal results, with no
 * files or games involved. Single payouts drop their fraction, whereas a rolling wager is carried
 * in cents from team to team and rounded to a whole amount at the end. The two must not share one
 * rounding rule: 100 on a run line wins 90 by itself and 91 as a rolling wager.
 */
#include <gtest/gtest.h>

#include "settle/figure_format.h"
#include "common/records/payout_rules.h"

namespace tb::settle {
namespace {

// The function under test is called while the table is being built, so got already holds its
// result and the loop only compares.
struct RuleCase {
  Amount got, expected;
  const char* comment;
};

TEST(PayoutRules, EveryTruncationAsTheOfficeDoesIt) {
  const RuleCase cases[] = {
      {lay_take_risk(100, 110, 10), 110, "lay/take: stake 100 at 11.0/10 risks 110"},
      {lay_take_risk(25, 110, 10), 27, "lay/take: stake 25 risks 27 (27.5 truncated)"},
      {lay_take_risk(50, 105, 10), 52, "lay/take: stake 50 at 10.5/10: 52.5 truncated"},
      {lay_take_risk(7, 110, 3), 25, "lay/take: 7/3 truncated to 2.3 first, times 11.0 is 25.3"},
      {lay_take_risk(2, 110, 3), 6, "lay/take: 2/3 truncated to 0.6 first, times 11.0 is 6.6 (7.3 in one division)"},
      {lay_take_risk(15, 110, 20), 7, "lay/take: 15/20 truncated to 0.7 first, times 11.0 is 7.7 (8.25 in one)"},
      {lay_take_risk(100, 110, 0), 0, "lay/take: TK 0 divides to 0"},
      {lay_take_risk(-100, 110, 10), -110, "lay/take: a negative stake, the opposite sign"},
      {multi_team_win(100, 100, 26), 260, "multi-team: 100 at 10.0/26"},
      {multi_team_win(30, 100, 60), 180, "multi-team: 30 at 10.0/60"},
      {multi_team_win(999999, 10, 99), 98999901, "multi-team: the whole product 98,999,901, never cut to 7 digits"},
      {multi_team_win(384616, 100, 26), 1000001, "multi-team: 384,616 at 10.0/26, the product 10,000,016 whole"},
      {multi_team_win(100, 0, 26), 0, "multi-team: LAY 0 pays 0"},
      {money_line_win(100, 130), 130, "money line: +130"},
      {money_line_win(150, -150), 100, "money line: 150 at -150"},
      {money_line_win(100, -150), 66, "money line: 100 at -150, 66.67 truncated"},
      {money_line_win(99999, 150), 149998, "money line: the whole product 14,999,850, never cut to 7 digits"},
      {money_line_win(83334, 120), 100000, "money line: 83,334 at +120, the product 10,000,080 whole"},
      {money_line_win(100, 0), 0, "money line: price 0"},
      {run_line_win(100), 90, "run line: 10 for 11"},
      {run_line_win(-100), -90, "run line: negative stake"},
      {divide_rounded_half_up(15, 10), 2, "half up"},
      {divide_rounded_half_up(-15, 10), -2, "half up on the magnitude"},
      {divide_rounded_half_up(14, 10), 1, "below half"},
      {divide_rounded_half_up(5, 0), 0, "divisor 0"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.comment;
}

// The amount won on one team becomes part of the stake on the next. 100 at +150 grows to 250.00,
// which at -200 adds 125.00; taking the first 100 off the final 375.00 leaves 275.
TEST(PayoutRules, RollingValueInCents) {
  struct Case {
    Amount stake;
    // The bool marks a total, whose price is in whole units; a side's price is in tenths. So
    // {true, 110} is +110 and {false, 1500} is +150.0.
    std::vector<RollingTeam> teams;
    Amount expected;
    const char* comment;
  };
  // A side's tenths count when the price is positive but are dropped when it is negative: 1505
  // pays at 150.5, -1255 divides by 125.
  const Case cases[] = {
      {100, {{false, 1500}, {false, -2000}}, 275, "+150 then -200: 250.00, 375.00"},
      {100, {{false, -15}}, 91, "a run line: 100 x 10 / 11 = 90.909, 90.91"},
      {100, {{false, 499}}, 91, "a side price under 50.0 pays as a run line"},
      {100, {{false, -1255}}, 80, "m is the whole part of 125.5: 100 x 100 / 125"},
      {100, {{true, 110}}, 110, "a total at +110"},
      {100, {{true, -120}}, 83, "a total at -120: 83.33"},
      {100, {{true, -30}}, 91, "a total at -30 pays 10 for 11"},
      {100, {{true, 0}}, 0, "a total at price 0 adds nothing"},
      {100, {}, 0, "every team void"},
      {-100, {{false, 1500}}, -150, "a negative stake"},
      {1, {{false, -3000}}, 0, "0.33 won rounds to 0"},
      {1, {{false, 1500}}, 2, "1.50 won rounds half up to 2"},
      {100, {{false, 1505}}, 151, "+150.5: the price's tenths count, 150.50 won rounds to 151"},
      {33, {{false, 1505}, {false, 1897}}, 206,
       "+150.5 then +189.7: 33.00 + 49.67 (49.665 rounded) = 82.67; 82.67 x 189.7 = 15,682.499 truncated to the "
       "cent 15,682.49, over 100 rounded 156.82: 239.49, 206.49 won"},
  };
  for (const auto& c : cases) EXPECT_EQ(rolling_win(c.stake, c.teams), c.expected) << c.comment;
}

// The field is nine columns wide, 64 to 72. A longer figure grows to the left and keeps its last
// digit in column 72: -1,234,567 has ten characters and starts at 63, 123,456,789 has eleven and
// starts at 62.
TEST(FigureFormat, NineCharactersAndEveryDigitFloatingMinus) {
  struct Case {
    Amount amount;
    int col;  // where the text starts, for a field at column 64
    const char* shown;
  };
  const Case cases[] = {
      {123456, 64, "  123,456"},   // two spaces: the sign position is blank
      {-1234, 64, "   -1,234"},
      {0, 64, "        0"},
      {-123456, 64, " -123,456"},
      {999, 64, "      999"},
      {1000, 64, "    1,000"},
      {-5, 64, "       -5"},
      {1234567, 64, "1,234,567"},      // the millions digit takes the sign's blank
      {-1234567, 63, "-1,234,567"},    // one column more, to the left
      {-2851150, 63, "-2,851,150"},
      {123456789, 62, "123,456,789"},  // the last column stays at 72
  };
  for (const auto& c : cases) {
    PlacedFigure figure = figure_at(c.amount, 64);
    // Text and column are checked together, since a wide figure with the right text but the old
    // start would run past column 72.
    EXPECT_EQ(figure.text, c.shown) << c.amount;
    EXPECT_EQ(figure.col, c.col) << c.amount;
  }
}

}  // namespace
}  // namespace tb::settle
