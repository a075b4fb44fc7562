// The board's columns, one place for the screen and the printed board: the headings and,
// for each team, its texts at their columns. A game is two rows, the visitor's first; the
// game's total (and, in baseball, its price) and total changes stand on its first row.
//
//   other sports  TM#  TEAM NAME  LINE CHG  TOTAL CHG  SCORE
//   baseball      TM#  TEAM NAME  PITCHER  LINE CHG  TOTAL PRICE CHG  SCORE
//
// A line or total not posted shows "OFF"; a baseball side on the run line shows "RL" and
// the run line. The score stands once either team has one above zero (the game is scored,
// as settlement takes it), a shut-out team's 0 included.
#pragma once

#include <string>
#include <vector>

#include "common/records/sport.h"
#include "menu/board/board_games.h"

namespace tb {

struct BoardText {
  int col;
  std::string text;
};
using BoardRow = std::vector<BoardText>;

BoardRow board_headings(Sport sport);
// The game's two rows: the visitor's, then the home team's (empty for a team not on file).
std::vector<BoardRow> game_rows(Sport sport, const BoardGame& game);

}  // namespace tb
