// The page control of a printed report: a counter of what the page holds, the page's
// length, and the report's headings printed again at the top of every new page. A new
// page is a blank line then a page advance. Two counts are kept by the office's reports:
// items (games, accounts) a page (PageControl), or lines of a 60-line page
// (LinePageControl).
#pragma once

#include <functional>
#include <string_view>

#include "common/printer/printer.h"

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

// A page of a fixed number of lines. Every line is printed after advancing the paper a
// given number of lines; a line whose advance would pass the last line of the page starts
// a new page instead, and the report's headings (printed through this same control) stand
// at the top of that page before the line.
class LinePageControl {
 public:
  static constexpr int kLinesPerPage = 60;

  LinePageControl(PrintJob& job, std::function<void()> print_headings);

  // The paper at the first line (the printer just opened), then the headings.
  void begin();
  // Advance `n` lines, then print `line`; a new page first when the page has no room for it.
  void print(int n, std::string_view line);
  // A new page now, with the headings.
  void new_page();
  // A blank line that advances to the top of the next page: the end of a report.
  void end();

 private:
  void advance_page();
  PrintJob& job_;
  std::function<void()> print_headings_;
  int line_ = 1;  // the line of the page just printed
};

}  // namespace tb
