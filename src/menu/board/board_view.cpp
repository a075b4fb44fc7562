/*
 * Lays games two rows each into a caller's region and counts the pages they need, both through
 * games_per_page, so the count and the drawing agree on where a page ends.
 */
#include "menu/board/board_view.h"

#include <algorithm>

#include "common/screen/list_pager.h"
#include "menu/board/board_rows.h"

namespace tb {
namespace {

constexpr int kRowsPerGame = 2;

void put_row(Terminal& terminal, int row, const BoardRow& texts, Emphasis emphasis = Emphasis::kNormal) {
  for (const BoardText& text : texts) terminal.put(row, text.col, text.text, emphasis);
}

}  // namespace

int games_per_page(const BoardRegion& region) { return (region.last_row - region.first_row + 1) / kRowsPerGame; }

int board_pages(const BoardRegion& region, std::size_t games) {
  const int per_page = games_per_page(region);
  // Rounds up, so with 4 games a page 9 games give (9 + 3) / 4 = 3 pages; the region must have at
  // least two rows, or this divides by zero.
  return std::max(1, (int(games) + per_page - 1) / per_page);
}

void draw_board(Terminal& terminal, const BoardRegion& region, Sport sport, const std::vector<BoardGame>& games,
                int page) {
  terminal.clear_row(region.heading_row);
  clear_rows(terminal, region.first_row, region.last_row);
  put_row(terminal, region.heading_row, board_headings(sport), Emphasis::kBright);
  const int per_page = games_per_page(region);
  const std::size_t first = std::size_t(page) * per_page;
  int row = region.first_row;
  for (std::size_t g = first; g < games.size() && g < first + per_page; ++g)
    for (const BoardRow& team : game_rows(sport, games[g])) put_row(terminal, row++, team);
}

}  // namespace tb
