/*
 * Starts a new page when a count is used up, then runs the caller's headings callback. PageControl
 * counts items: before_item and after_item each count one, so a report calls one of the two per
 * item. LinePageControl counts lines, its headings included, since they come back through print.
 */
#include "common/printer/page_control.h"

namespace tb {

PageControl::PageControl(PrintJob& job, int page_length, std::function<void()> print_headings)
    : job_(job), page_length_(page_length), print_headings_(std::move(print_headings)) {}

void PageControl::begin() {
  on_page_ = 0;
  print_headings_();
}

void PageControl::before_item() {
  if (on_page_ == page_length_) new_page();
  ++on_page_;
}

void PageControl::after_item() {
  if (++on_page_ >= page_length_) new_page();
}

void PageControl::new_page() {
  job_.new_page();
  on_page_ = 0;
  print_headings_();
}

LinePageControl::LinePageControl(PrintJob& job, std::function<void()> print_headings)
    : job_(job), print_headings_(std::move(print_headings)) {}

void LinePageControl::begin() {
  line_ = 1;
  print_headings_();
}

// The headings of a page fit on it, so printing them here never starts another page.
void LinePageControl::print(int n, std::string_view line) {
  if (line_ + n > kLinesPerPage) new_page();
  job_.advance_then_write(n, line);
  line_ += n;
}

void LinePageControl::new_page() {
  advance_page();
  print_headings_();
}

void LinePageControl::end() { advance_page(); }

void LinePageControl::advance_page() {
  job_.new_page();
  line_ = 1;
}

}  // namespace tb
