// Paging of on-screen lists: list rows start at a fixed first row and advance as the list
// goes on; when what comes next would pass the last list row, the list pauses as its
// function says (a message and its answer, or no pause at all), the rows are cleared and
// the list goes on from its first row.
#pragma once

#include <functional>

#include "common/screen/terminal.h"

namespace tb {

// Clears rows `first` to `last` of the screen.
void clear_rows(Terminal& terminal, int first, int last);

struct ListRows {
  int first;    // the first list row
  int last;     // the last row a list line may take
  int cleared;  // the last row cleared when the list starts again (at least `last`)
};

class ListPager {
 public:
  // `pause` runs before the rows are cleared for a new page; none: the rows are cleared at once.
  ListPager(Terminal& terminal, ListRows rows, std::function<void()> pause = {});

  int row() const { return row_; }
  void advance(int rows = 1) { row_ += rows; }
  // The next `height` rows, from the current one, are all list rows.
  bool fits(int height = 1) const { return row_ + height - 1 <= rows_.last; }
  // A new page when the next `height` rows do not fit: the pause, the rows cleared, the first row.
  void make_room(int height = 1);
  // A new page now.
  void new_page();

 private:
  Terminal& terminal_;
  ListRows rows_;
  std::function<void()> pause_;
  int row_;
};

}  // namespace tb
