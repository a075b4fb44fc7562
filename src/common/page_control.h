// The page control of a printed report: a counter of what the page holds, the page's
// length, and the report's headings printed again at the top of every new page. A new
// page is a blank line then a page advance.
#pragma once

#include <functional>

#include "common/printer.h"

namespace tb {

class PageControl {
 public:
  // `page_length`: the items (games, accounts) a page holds.
  PageControl(PrintJob& job, int page_length, std::function<void()> print_headings);

  // The headings of the first page.
  void begin();
  // Before an item is printed: a page that already holds its length of items is followed
  // by a new page first.
  void before_item();
  // After an item is printed: the item that fills the page is followed by a new page at
  // once, whether or not another item comes.
  void after_item();

 private:
  void new_page();
  PrintJob& job_;
  int page_length_;
  std::function<void()> print_headings_;
  int on_page_ = 0;
};

}  // namespace tb
