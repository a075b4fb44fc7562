/*
 * Puts amounts into fixed-width text, as a rule by joining a sign piece to an edited magnitude, so
 * that the sign keeps its column however many digits follow. tenths_digits drops the sign, and its
 * callers put back a plus, a minus or a space where their form has one. The figures that take a
 * width either pad a finished text or leave the width to edit_number.
 */
#include "common/records/wager_figures.h"

#include "common/records/display_edit.h"

namespace tb {
namespace {

Amount magnitude(Amount value) { return value < 0 ? -value : value; }
std::string plus_or_minus(Amount value) { return value < 0 ? "-" : "+"; }
std::string minus_or_space(Amount value) { return value < 0 ? "-" : " "; }

// `digits` integer positions, the last always shown, then the point and the decimal; no sign.
std::string tenths_digits(Amount tenths, int digits) {
  // The width adds two positions for the point and the decimal: -35 with two digits is edited as
  // 35 in four positions, " 3.5".
  return edit_number(magnitude(tenths), {digits + 2, true, false, false, 1});
}

std::string right_justified(std::string text, int width) {
  // Text wider than the field keeps its right end, so line_figure needs a width of at least 5 to
  // keep the sign.
  if (int(text.size()) >= width) return text.substr(text.size() - width);
  return std::string(width - text.size(), ' ') + text;
}

}  // namespace

std::string line_form(Amount line) {
  // Caught first, because side_line_text would give "+ 0.0".
  if (line == 0) return "+    ";
  return side_line_text(line);
}

std::string total_form(Amount total) { return edit_number(total, {5, false, false, false, 1}); }

std::string price_form(Amount price) { return minus_or_space(price) + zero_suppressed(magnitude(price), 3); }

std::string run_line_form(Amount run_line) { return plus_or_minus(run_line) + " " + tenths_digits(run_line, 1); }

std::string baseball_total_form(Amount total) { return " " + tenths_digits(total, 2); }

std::string side_line_text(Amount tenths) { return plus_or_minus(tenths) + tenths_digits(tenths, 2); }

std::string total_line_text(Amount tenths) { return tenths_digits(tenths, 3); }

std::string teaser_line_text(Amount tenths) { return minus_or_space(tenths) + tenths_digits(tenths, 2); }

std::string leg_line_text(Amount tenths) { return minus_or_space(tenths) + tenths_digits(tenths, 3); }

std::string baseball_total_text(Amount tenths) { return "+" + tenths_digits(tenths, 2); }

// Differs from price_form only at zero, where the digits are blank too.
std::string money_line_text(Amount price) { return minus_or_space(price) + blank_when_zero(magnitude(price), 3); }

std::string line_figure(Amount tenths, int width) { return right_justified(side_line_text(tenths), width); }

std::string total_figure(Amount tenths, int width) { return edit_number(tenths, {.width = width, .decimals = 1}); }

std::string price_figure(Amount price, int width) { return edit_number(price, {.width = width, .is_signed = true}); }

}  // namespace tb
