/*
 * Holds the screen as a grid of cells addressed from 1, with a cursor that only teletype reads
 * when writing. Positioned writes clip at the edges, while teletype wraps.
 */
#include "common/screen/screen.h"

namespace tb {

void Screen::clear() {
  for (auto& row : cells_) row.fill(Cell{});
  move_cursor(1, 1);
}

void Screen::put(int row, int col, std::string_view text, Emphasis emphasis) {
  if (row < 1 || row > kRows) return;
  for (std::size_t i = 0; i < text.size(); ++i) {
    int c = col + int(i);
    // Text starting left of the screen loses only its hidden part: from column -1, the third
    // character lands in column 1.
    if (c < 1) continue;
    if (c > kColumns) break;
    cells_[row - 1][c - 1] = Cell{static_cast<unsigned char>(text[i]), emphasis};
  }
}

void Screen::clear_row(int row) {
  if (row >= 1 && row <= kRows) cells_[row - 1].fill(Cell{});
}

void Screen::move_cursor(int row, int col) {
  cursor_row_ = row;
  cursor_col_ = col;
}

void Screen::teletype(std::string_view bytes) {
  for (char c : bytes) {
    put(cursor_row_, cursor_col_, std::string_view(&c, 1));
    if (++cursor_col_ > kColumns) {
      cursor_col_ = 1;
      // Nothing scrolls: past the end of row 24, writing returns to its first column.
      if (cursor_row_ < kRows) ++cursor_row_;
    }
  }
}

std::string Screen::row_text(int row) const {
  std::string text;
  for (const Cell& cell : cells_[row - 1]) text += shown_char(cell.ch);
  // On a blank row the search gives npos, and npos + 1 is 0, so everything is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::string Screen::text_at(int row, int col, int width) const {
  std::string text;
  for (int c = col; c < col + width && c <= kColumns; ++c) text += char(cell(row, c).ch);
  return text;
}

}  // namespace tb
