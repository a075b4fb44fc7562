// The rules of the pitcher rosters: one roster per baseball team, 01 to 12 in the National
// league and 13 to 26 in the American; roster r owns pitcher numbers 15(r-1)+1 to 15r;
// the printed list starts a new page before rosters 04, 07, ..., 25, three rosters a page.
#pragma once

#include <string_view>

namespace tb::setup {

enum class League { kNational = 1, kAmerican = 2 };

// "NATIONAL" or "AMERICAN", as the roster form and the messages name it.
std::string_view league_name(League league);
bool roster_in_league(League league, int roster);
bool roster_starts_page(int roster);

}  // namespace tb::setup
