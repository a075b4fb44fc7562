#include <gtest/gtest.h>

#include "settle/balance_posting.h"
#include "settle/figure_format.h"
#include "settle/payout_rules.h"

namespace tb::settle {
namespace {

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
      {multi_team_win(999999, 10, 99), 8999901, "multi-team: stake x TK keeps 7 digits (98,999,901)"},
      {multi_team_win(100, 0, 26), 0, "multi-team: LAY 0 pays 0"},
      {money_line_win(100, 130), 130, "money line: +130"},
      {money_line_win(150, -150), 100, "money line: 150 at -150"},
      {money_line_win(100, -150), 66, "money line: 100 at -150, 66.67 truncated"},
      {money_line_win(99999, 150), 49998, "money line: stake x P keeps 7 digits (14,999,850)"},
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

TEST(PayoutRules, RollingValueInCents) {
  struct Case {
    Amount stake;
    std::vector<RollingTeam> teams;
    Amount expected;
    const char* comment;
  };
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

TEST(FigureFormat, NineCharactersSixDigitsFloatingMinus) {
  struct Case {
    Amount amount;
    const char* shown;
  };
  const Case cases[] = {
      {123456, "  123,456"},   // two spaces: the sign position is blank
      {-1234, "   -1,234"},
      {0, "        0"},
      {-123456, " -123,456"},
      {999, "      999"},
      {1000, "    1,000"},
      {1234567, "  234,567"},  // the millions digit is not shown
      {-5, "       -5"},
  };
  for (const auto& c : cases) EXPECT_EQ(figure_text(c.amount), c.shown) << c.amount;
}

TEST(YearToDate, FourSignedDigitsTakeTheLowestFourOfTheNet) {
  const RuleCase cases[] = {
      {add_to_year_to_date(0, 12345), 2345, "ytd 0 + 12345 = 2345"},
      {add_to_year_to_date(9000, 2000), 1000, "the carry is lost"},
      {add_to_year_to_date(-50, 20), -30, "signed"},
      {add_to_year_to_date(100, -12345), -2245, "only -2345 takes part"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.comment;
}

}  // namespace
}  // namespace tb::settle
