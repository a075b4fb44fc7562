// The board on the printer: every game of the date and sport in the board's columns, the
// visitor's line then the home team's and a blank line, 17 games a page, the headings at
// the top of every page.
#pragma once

#include <string_view>
#include <vector>

#include "common/printer/printer.h"
#include "menu/board/board_games.h"

namespace tb {

void print_board(PrintJob& job, std::string_view sched_date, Sport sport, const std::vector<BoardGame>& games);

}  // namespace tb
