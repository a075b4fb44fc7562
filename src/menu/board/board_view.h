// The board drawn into a stretch of the screen given by its caller: the column headings on
// one row, then the games two rows each, a page at a time. The board function of the menu
// gives it the body of its own screen; any screen with rows to spare can give it those.
#pragma once

#include <vector>

#include "common/screen/terminal.h"
#include "menu/board/board_games.h"

namespace tb {

struct BoardRegion {
  int heading_row;
  int first_row, last_row;  // the rows the games take
};

int games_per_page(const BoardRegion& region);
// The pages the games take, at least one.
int board_pages(const BoardRegion& region, std::size_t games);

// Page `page` (from 0): the region's rows cleared, the headings, the page's games.
void draw_board(Terminal& terminal, const BoardRegion& region, Sport sport, const std::vector<BoardGame>& games,
                int page);

}  // namespace tb
