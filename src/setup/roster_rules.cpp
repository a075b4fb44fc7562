/*
 * Holds the number ranges of the two leagues and the page breaks of the printed list.
 */
#include "setup/roster_rules.h"

namespace tb::setup {
namespace {

constexpr int kLastNationalRoster = 12;
constexpr int kLastAmericanRoster = 26;
constexpr int kRostersPerPage = 3;

}  // namespace

std::string_view league_name(League league) { return league == League::kNational ? "NATIONAL" : "AMERICAN"; }

bool roster_in_league(League league, int roster) {
  if (league == League::kNational) return roster >= 1 && roster <= kLastNationalRoster;
  return roster > kLastNationalRoster && roster <= kLastAmericanRoster;
}

// Rosters 1 and 4 both leave remainder 0; the first test keeps roster 1 from breaking the page
// just begun.
bool roster_starts_page(int roster) { return roster > kRostersPerPage && (roster - 1) % kRostersPerPage == 0; }

}  // namespace tb::setup
