// Teams come in pairs: a game is an odd team number and the next even one. In baseball the
// odd team is the visitor and the even team the home team.
#pragma once

#include "common/records/number_forms.h"

namespace tb {

constexpr bool is_odd_team(Amount team_no) { return team_no % 2 == 1; }
// The odd team of the game that `team_no` plays in.
constexpr Amount odd_team_of(Amount team_no) { return is_odd_team(team_no) ? team_no : team_no - 1; }
// The other team of the game.
constexpr Amount partner_of(Amount team_no) { return is_odd_team(team_no) ? team_no + 1 : team_no - 1; }

}  // namespace tb
