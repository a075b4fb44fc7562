#include "setup/action_line_forms.h"

#include "common/records/display_edit.h"

namespace tb::setup {
namespace {

Amount magnitude(Amount value) { return value < 0 ? -value : value; }

// `digits` integer positions, the last always shown, then the point and the decimal.
std::string tenths_digits(Amount tenths, int digits) {
  return edit_number(magnitude(tenths), {digits + 2, true, false, false, 1});
}

std::string minus_or_space(Amount value) { return value < 0 ? "-" : " "; }

}  // namespace

std::string side_line_text(Amount tenths) { return (tenths < 0 ? "-" : "+") + tenths_digits(tenths, 2); }

std::string total_line_text(Amount tenths) { return tenths_digits(tenths, 3); }

std::string teaser_line_text(Amount tenths) { return minus_or_space(tenths) + tenths_digits(tenths, 2); }

std::string leg_line_text(Amount tenths) { return minus_or_space(tenths) + tenths_digits(tenths, 3); }

std::string baseball_total_text(Amount tenths) { return "+" + tenths_digits(tenths, 2); }

std::string money_line_text(Amount price) { return minus_or_space(price) + blank_when_zero(magnitude(price), 3); }

std::string_view over_under_text(char choice) {
  if (choice == '1') return "OV";
  if (choice == '2') return "UN";
  return "  ";
}

PlacedFigure wagered_figure(Amount amount, int col) {
  return place_figure(magnitude(amount), {.width = 6, .zero_shows_digit = false, .thousands = true}, col);
}

PlacedFigure won_lost_figure(Amount amount, int col) {
  return place_figure(amount, {.width = 7, .zero_shows_digit = false, .thousands = true, .is_signed = true}, col);
}

}  // namespace tb::setup
