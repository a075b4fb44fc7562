/*
 * Checks which parlays a round robin is split into, as lists of game numbers counted from 1, and
 * what a stake of 10 on each of them adds up to. Lists are compared in order, so the same parlays
 * in another sequence fail.
 */
#include "wagers/round_robin.h"

#include <gtest/gtest.h>

namespace tb::wagers {
namespace {

using Parlays = std::vector<std::vector<int>>;

struct RobinCase {
  int games;
  bool including_all;
  Parlays parlays;
  // The stake is paid once per parlay: 4 games with all make 7 parlays, 7 x 10 = 70.
  Amount total_for_10;
  const char* comment;
};

TEST(RoundRobin, EveryPairInTheOfficesOrderThenAllTheGames) {
  const RobinCase cases[] = {
      {3, false, {{1, 2}, {1, 3}, {2, 3}}, 30, "3 games: three pairs"},
      {3, true, {{1, 2}, {1, 3}, {2, 3}, {1, 2, 3}}, 40, "3 games with all: one stake more"},
      {4, false, {{1, 4}, {2, 4}, {3, 4}, {1, 2}, {1, 3}, {2, 3}}, 60, "4 games: the pairs with game 4 first"},
      {4, true, {{1, 4}, {2, 4}, {3, 4}, {1, 2}, {1, 3}, {2, 3}, {1, 2, 3, 4}}, 70,
       "4 games with all: seven records, 70 for a stake of 10"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(round_robin_parlays(c.games, c.including_all), c.parlays) << c.comment;
    EXPECT_EQ(round_robin_total(10, c.games, c.including_all), c.total_for_10) << c.comment;
  }
}

}  // namespace
}  // namespace tb::wagers
