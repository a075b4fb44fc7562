/*
 * Keeps the next free row of a list and starts a new page when the coming rows would pass the last
 * one.
 */
#include "common/screen/list_pager.h"

namespace tb {

void clear_rows(Terminal& terminal, int first, int last) {
  for (int r = first; r <= last; ++r) terminal.clear_row(r);
}

ListPager::ListPager(Terminal& terminal, ListRows rows, std::function<void()> pause)
    : terminal_(terminal), rows_(rows), pause_(std::move(pause)), row_(rows.first) {}

void ListPager::make_room(int height) {
  // With `last` 22, three rows still fit from row 20.
  if (!fits(height)) new_page();
}

void ListPager::new_page() {
  if (pause_) pause_();
  clear_rows(terminal_, rows_.first, rows_.cleared);
  row_ = rows_.first;
}

}  // namespace tb
