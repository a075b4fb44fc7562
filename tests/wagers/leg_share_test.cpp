/*
 * Checks how leg_share splits a wager's stake among its teams by whole-number division. Because
 * the remainder is dropped, the shares can add up to less than the stake: 10 over 4 counts 2 a
 * team, 8 in all.
 */
#include "wagers/leg_share.h"

#include <gtest/gtest.h>

namespace tb::wagers {
namespace {

struct ShareCase {
  Amount stake;
  int teams;
  Amount share;
  const char* comment;
};

TEST(LegShare, TheStakeOverTheTeamsWithTheRemainderDropped) {
  const ShareCase cases[] = {
      {300, 3, 100, "300 over 3 legs: 100 each"},
      {10, 4, 2, "10 over 4: 2, the 2 left over dropped"},
      {5, 6, 0, "less than one unit a team: nothing"},
      {0, 2, 0, "a zero stake adds nothing"},
      {-10, 4, -2, "a negative stake: toward zero, its own sign"},
      {999999, 2, 499999, "the largest stake"},
  };
  for (const auto& c : cases) EXPECT_EQ(leg_share(c.stake, c.teams), c.share) << c.comment;
}

}  // namespace
}  // namespace tb::wagers
