// The 24x80 screen as a model in memory: what every terminal shows, and what tests and
// transcripts read. Rows 1..24 and columns 1..80, as the office counts them.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tb {

enum class Emphasis { kNormal, kBright, kAlert };

inline constexpr int kRows = 24;
inline constexpr int kColumns = 80;

struct Cell {
  unsigned char ch = ' ';
  Emphasis emphasis = Emphasis::kNormal;
};

// What a cell shows on the terminal and in transcripts: its byte when it is printable ASCII,
// otherwise a blank (the start marker's 0xFF, a control byte in a name brought in from outside).
constexpr char shown_char(unsigned char ch) { return ch >= ' ' && ch <= '~' ? char(ch) : ' '; }

class Screen {
 public:
  void clear();
  // Text past column 80 is cut off; nothing wraps.
  void put(int row, int col, std::string_view text, Emphasis emphasis = Emphasis::kNormal);
  void clear_row(int row);
  // The BIOS teletype: writes at the cursor and moves it on (the start marker).
  void teletype(std::string_view bytes);
  void move_cursor(int row, int col);

  const Cell& cell(int row, int col) const { return cells_[row - 1][col - 1]; }
  // The row as it shows (shown_char), trailing spaces removed.
  std::string row_text(int row) const;
  // The characters of a stretch of a row exactly as they stand.
  std::string text_at(int row, int col, int width) const;
  int cursor_row() const { return cursor_row_; }
  int cursor_col() const { return cursor_col_; }

 private:
  std::array<std::array<Cell, kColumns>, kRows> cells_{};
  int cursor_row_ = 1, cursor_col_ = 1;
};

}  // namespace tb
