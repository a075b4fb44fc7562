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

std::string right_justified(std::string text, int width) {
  if (int(text.size()) >= width) return text.substr(text.size() - width);
  return std::string(width - text.size(), ' ') + text;
}

}  // namespace

std::string shown_amount(Amount amount, int width) {
  const bool thousands = needed(amount, true) <= std::size_t(width);
  return edit_number(amount, {.width = width, .thousands = thousands, .is_signed = true});
}

std::string line_figure(Amount tenths, int width) {
  const std::string magnitude = edit_number(tenths < 0 ? -tenths : tenths, {.width = 4, .decimals = 1});
  return right_justified((tenths < 0 ? "-" : "+") + magnitude, width);
}

std::string total_figure(Amount tenths, int width) { return edit_number(tenths, {.width = width, .decimals = 1}); }

std::string price_figure(Amount price, int width) { return edit_number(price, {.width = width, .is_signed = true}); }

}  // namespace tb::review
