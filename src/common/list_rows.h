// Paging of on-screen lists: rows start at a fixed first row and advance by a fixed step;
// when the next row would pass the last list row the caller pauses, the rows are cleared
// and the list goes on from its first row.
#pragma once

#include "common/terminal.h"

namespace tb {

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
    for (int r = first_; r <= last_; ++r) terminal.clear_row(r);
    row_ = first_;
  }

 private:
  int first_, last_, step_, row_;
};

}  // namespace tb
