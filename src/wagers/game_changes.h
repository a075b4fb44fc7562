// A line or total typed at the counter moves the whole game: the team gets it through the
// slot search, its opponent the matching line (the same spread with the other sign, in
// hockey half a goal nearer zero) or the same total. Both records change in one unit, or
// neither does: a change that would need a ninth line or a fifth total on either team is
// refused ("Change Not Made").
#pragma once

#include "wagers/entry_session.h"

namespace tb::wagers {

// True when the change was made (the game now offers the value typed), false when refused.
bool change_line_of_game(EntryFiles& files, Sport sport, int team_no, Amount new_line);
bool change_total_of_game(EntryFiles& files, Sport sport, int team_no, Amount new_total);

}  // namespace tb::wagers
