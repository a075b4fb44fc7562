// A teaser's points: its option in the family of its first team's sport, for every team.
#include "common/records/teaser_points.h"

#include <gtest/gtest.h>

#include "support/record_builders.h"

namespace tb::testing {
namespace {

// The case table covers both point families and the inputs that have no answer. Two rows pair a
// first team and a leg from different families, and those show which sport decides.
TEST(TeaserPoints, TheOptionInTheFirstTeamsSport) {
  struct Case {
    char first_sport, leg_sport, option;
    // Empty means the option byte selects nothing, which is a different answer from zero points.
    // 65 stands for 6.5.
    std::optional<Amount> points;  // tenths
    const char* comment;
  };
  const Case cases[] = {
      {'1', '1', '0', 40, "NBA, 4 points"},
      {'2', '2', '2', 50, "NCAA hoops, 5 points"},
      {'3', '3', '1', 65, "NFL, 6.5 points"},
      {'5', '5', '0', 60, "WFL takes the football points"},
      {'1', '7', '0', 40, "a hockey team in a basketball teaser moves 4, not 6"},
      {'3', '1', '2', 70, "a basketball team in a football teaser moves 7, not 5"},
      {'7', '7', '1', 65, "a teaser on hockey first: every sport but basketball takes the football points"},
      {'1', '1', '3', std::nullopt, "no fourth option"},
      {'3', '3', ' ', std::nullopt, "a blank option"},
  };
  for (const Case& c : cases) {
    // With first sport '1', leg sport '7' and option '0', the result must be 40; reading the leg's
    // sport would give the football family's 60.
    const CustRecord wager = teaser({1}, {c.first_sport, 1, '0', -30}, {{c.leg_sport, 3, '0', -10}}, c.option, 100, 100, 18);
    EXPECT_EQ(teaser_points_of(wager), c.points) << c.comment;
  }
}

}  // namespace
}  // namespace tb::testing
