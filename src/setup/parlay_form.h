// The form of the parlay odds, which the teaser odds draw first and then overlay: a
// column pair per number of teams, a row per sport, the entry row 21.
#pragma once

#include "common/screen/terminal.h"
#include "setup/odds_screen.h"

namespace tb::setup {

inline constexpr int kTeamsEntryRow = 21;
inline constexpr int kTeamsCol = 25;
inline constexpr int kEntryLayCol = 29;
inline constexpr int kEntryTakeCol = 35;

constexpr int lay_col_for(int teams) { return 19 + 10 * (teams - 2); }
constexpr int take_col_for(int teams) { return 25 + 10 * (teams - 2); }

// The title area of 17 characters at (7,29), the columns of 2 to 5 teams, the sport labels.
void draw_parlay_form(Terminal& terminal, std::string_view title);

}  // namespace tb::setup
