// Paging of on-screen lists: list rows start at a fixed first row and advance by a fixed
// step; when the next row would pass the last list row the function pauses where it says
// so, the rows are cleared and the list goes on from its first row.
#pragma once

#include "common/terminal.h"

namespace tb {

// Clears rows `first` to `last` of the screen.
inline void clear_rows(Terminal& terminal, int first, int last) {
  for (int r = first; r <= last; ++r) terminal.clear_row(r);
}

}  // namespace tb
