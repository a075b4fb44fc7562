// Paging of on-screen lists: rows start at a fixed first row and advance by a fixed step;
// when the next row would pass the last list row the caller pauses, the rows are cleared
// and the list goes on from its first row.
#pragma once

#include "common/terminal.h"

namespace tb {

// Clears rows `first` to `last` of the screen.
inline void clear_rows(Terminal& terminal, int first, int last) {
  for (int r = first; r <= last; ++r) terminal.clear_row(r);
}

class ListRows {
 public:
  ListRows(int first, int last, int step = 1) : first_(first), last_(last), step_(step), row_(first) {}
  int row() const { return row_; }
  // Moves to the next row; true when the list is full and must be cleared first.
  bool advance() {
    row_ += step_;
    return row_ > last_;
  }
  // Clears the list rows and starts again from the first row.
  void restart(Terminal& terminal) {
    clear_rows(terminal, first_, last_);
    row_ = first_;
  }

 private:
  int first_, last_, step_, row_;
};

}  // namespace tb
