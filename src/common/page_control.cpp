/*
 * Counts the items on a page and prints the headings again whenever a new one starts.
 */
#include "common/page_control.h"

namespace tb {

PageControl::PageControl(PrintJob& job, int page_length, std::function<void()> print_headings)
    : job_(job), page_length_(page_length), print_headings_(std::move(print_headings)) {}

void PageControl::begin() {
  on_page_ = 0;
  print_headings_();
}

// With a length of 3, the fourth call turns the page and leaves the count at 1.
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

}  // namespace tb
