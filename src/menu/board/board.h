// The day's board ("02"): the games of the menu's date and sport, by game number, with both
// teams' numbers and names, the lines and totals offered now (money lines and listed
// pitchers in baseball), how often each was changed, and the final scores entered; a page
// at a time, and on the printer. It reads the schedule file only. The menu offers it as
// its own function: the operator looks up the team numbers that wager entry, line
// analysis and score entry ask for.
#pragma once

#include "common/program/program.h"

namespace tb {

// The board as the menu calls it: the schedule date and the sport as the menu passes them.
const Program& board_program();

// The board shown over a program's screen from inside it (wager entry's "8"): the sport is
// asked first (`offered` stands), then the same pages, printing and way out as the menu's
// board; the program's screen is put back as it stood.
void board_over_screen(Platform& platform, std::string_view sched_date, Sport offered);

}  // namespace tb
