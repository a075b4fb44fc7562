#include "review/figures.h"

#include "common/records/display_edit.h"

namespace tb::review {
namespace {

// What an amount needs: its digits, commas and, when negative, the "-".
std::size_t needed(Amount amount, bool thousands) {
  constexpr int kWide = 32;
  const std::string wide = edit_number(amount, {.width = kWide, .thousands = thousands, .is_signed = true});
  return wide.size() - wide.find_first_not_of(' ');
}

}  // namespace

std::string shown_amount(Amount amount, int width) {
  const bool thousands = needed(amount, true) <= std::size_t(width);
  return edit_number(amount, {.width = width, .thousands = thousands, .is_signed = true});
}

}  // namespace tb::review
