/*
 * Checks two rules on roster numbers alone, with no files or screens: which league a number from 1
 * to 26 belongs to, split after 12, and which rosters begin a new printed page.
 */
#include "setup/roster_rules.h"

#include <gtest/gtest.h>

namespace tb::setup {
namespace {

struct LeagueCase {
  League league;
  int roster;
  bool taken;
  const char* comment;
};

TEST(RosterRules, EachLeagueTakesOnlyItsOwnRosters) {
  const LeagueCase cases[] = {
      {League::kNational, 1, true, "the first National roster"},
      {League::kNational, 12, true, "the last National roster"},
      {League::kNational, 13, false, "13 is American"},
      {League::kNational, 0, false, "no roster 00"},
      {League::kAmerican, 12, false, "12 is National"},
      {League::kAmerican, 13, true, "the first American roster"},
      {League::kAmerican, 26, true, "the last roster of all"},
      {League::kAmerican, 27, false, "there is no roster 27"},
  };
  for (const auto& c : cases) EXPECT_EQ(roster_in_league(c.league, c.roster), c.taken) << c.comment;
  EXPECT_EQ(league_name(League::kNational), "NATIONAL");
  EXPECT_EQ(league_name(League::kAmerican), "AMERICAN");
}

TEST(RosterRules, ThreeRostersAPrintedPage) {
  for (int roster = 1; roster <= 26; ++roster) {
    // From 4 on, every third roster starts a page, the last being 25. Roster 1 fits the same step
    // of three but must answer false, since no roster is printed before it.
    const bool expected = roster == 4 || roster == 7 || roster == 10 || roster == 13 || roster == 16 ||
                          roster == 19 || roster == 22 || roster == 25;
    EXPECT_EQ(roster_starts_page(roster), expected) << "roster " << roster;
  }
}

}  // namespace
}  // namespace tb::setup
