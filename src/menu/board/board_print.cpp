/*
 * Prints the board from the rows and headings that board_rows lays out, turning each placed text
 * into a print position.
 */
#include "menu/board/board_print.h"

#include "common/printer/page_control.h"
#include "common/printer/print_line.h"
#include "common/records/display_edit.h"
#include "menu/board/board_rows.h"

namespace tb {
namespace {

constexpr int kGamesPerPage = 17;

PrintLine print_line_of(const BoardRow& texts) {
  PrintLine line;
  for (const BoardText& text : texts) line.at(text.col, text.text);
  return line;
}

}  // namespace

void print_board(PrintJob& job, std::string_view sched_date, Sport sport, const std::vector<BoardGame>& games) {
  const std::string date = edited_date(sched_date);
  PageControl pages(job, kGamesPerPage, [&] {
    job.write_then_advance(
        PrintLine().at(1, "TALLYBOOK").at(33, "DAY'S BOARD").at(52, sport.printed_name()).at(69, date), 3);
    job.write_then_advance(print_line_of(board_headings(sport)), 2);
  });
  pages.begin();
  for (const BoardGame& game : games) {
    // Called once a game, not once a line, so the limit of 17 counts games and a game's two lines
    // stay on one page.
    pages.before_item();
    // There are two rows even when a team is missing; its empty row prints as a blank line and
    // keeps the spacing.
    const std::vector<BoardRow> rows = game_rows(sport, game);
    job.write_then_advance(print_line_of(rows[0]), 1);
    job.write_then_advance(print_line_of(rows[1]), 2);
  }
}

}  // namespace tb
