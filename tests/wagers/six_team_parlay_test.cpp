/*
 * Checks the take worked out for a 6-team parlay from the 5-team parlay odds and the straight
 * odds, including the cap at 99 and blank odds.
 */
#include "wagers/six_team_parlay.h"

#include <gtest/gtest.h>

namespace tb::wagers {
namespace {

struct SixTeamCase {
  // Lays are in tenths and takes are whole: 110 and 10 mean 11.0 to 10, which returns 1 + 10/11 =
  // 1.909 per unit staked.
  Amount lay5, take5, lay_straight, take_straight;
  Amount take;
  const char* comment;
};

TEST(SixTeamParlay, FiveTeamOddsCarriedOneLegFurtherAtStraightOdds) {
  const SixTeamCase cases[] = {
      {10, 20, 110, 10, 39, "1.0/20 and 11.0/10: 21 x 1.909 - 1 = 39.09, so 39"},
      {10, 20, 100, 10, 41, "an even straight price: 21 x 2 - 1"},
      {10, 40, 110, 10, 77, "1.0/40: 41 x 1.909 - 1 = 77.27"},
      {10, 60, 100, 10, 99, "121 - 1 is more than TK holds: 99"},
      {20, 20, 110, 10, 20, "2.0/20: 11 x 1.909 - 1 = 20.0"},
      {0, 20, 110, 10, 0, "blank parlay odds take nothing"},
      {10, 20, 0, 0, 0, "blank straight odds take nothing"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(six_team_parlay_take(c.lay5, c.take5, c.lay_straight, c.take_straight), c.take) << c.comment;
}

}  // namespace
}  // namespace tb::wagers
