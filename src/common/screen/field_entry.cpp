/*
 * Each accept function offers the current value in a field, takes the typed keys from
 * Terminal::accept, turns them into a value and writes that value back over the field. An empty
 * result means Enter alone, so the current value is used directly and never parsed back from its
 * edited form. The numeric ones read the keys through the two typed_ functions, so what stands
 * afterwards is built from the value.
 */
#include "common/screen/field_entry.h"

#include "common/records/display_edit.h"

namespace tb {
namespace {

// A typed number is read up to the Enter key: trailing spaces are not part of it.
std::string_view without_trailing_spaces(std::string_view typed) {
  auto end = typed.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view{} : typed.substr(0, end + 1);
}

}  // namespace

Amount typed_digits_value(std::string_view typed) { return read_digits(without_trailing_spaces(typed)); }

// A minus anywhere in the keys makes the result negative; a plus is skipped. With one decimal, "4
// .5-" gives whole "40" and fraction "5", read as 405 and then negated.
Amount typed_signed_value(std::string_view typed, int decimals) {
  bool negative = false;
  std::string whole, fraction;
  bool in_fraction = false;
  for (char c : without_trailing_spaces(typed)) {
    if (c == '-') negative = true;
    else if (c == '.') in_fraction = true;
    else if (c == ' ' || (c >= '0' && c <= '9')) (in_fraction ? fraction : whole) += c == ' ' ? '0' : c;
  }
  // Exactly `decimals` digits must follow the whole part to keep the scale: with one decimal "12"
  // becomes "120", and with none a typed fraction is dropped.
  fraction.resize(decimals, '0');
  Amount value = read_digits(whole + fraction.substr(0, decimals));
  return negative ? -value : value;
}

std::string accept_text(Terminal& terminal, int row, int col, int width, std::string_view current) {
  std::string typed = terminal.accept({row, col, width, FieldKind::kText}, current);
  std::string value = typed.empty() ? std::string(current) : typed;
  // This cuts as well as pads, so a kept `current` longer than the field also comes back at the
  // width.
  value.resize(width, ' ');
  terminal.put(row, col, value);
  return value;
}

char accept_answer(Terminal& terminal, int row, int col, char current) {
  std::string typed = terminal.accept({row, col, 1, FieldKind::kText}, std::string(1, current));
  char answer = typed.empty() ? current : typed[0];
  terminal.put(row, col, std::string(1, answer));
  return answer;
}

Amount accept_number(Terminal& terminal, int row, int col, int width, Amount current,
                     bool zero_shows_digit) {
  NumberEdit edit{width, zero_shows_digit};
  std::string typed = terminal.accept({row, col, width, FieldKind::kDigits}, edit_number(current, edit));
  Amount value = typed.empty() ? current : typed_digits_value(typed);
  terminal.put(row, col, edit_number(value, edit));
  return value;
}

std::string accept_digits(Terminal& terminal, int row, int col, int width, std::string_view current) {
  std::string typed = terminal.accept({row, col, width, FieldKind::kDigits}, current);
  std::string value = typed.empty() ? std::string(current) : digits_text(typed_digits_value(typed), width);
  terminal.put(row, col, value);
  return value;
}

Amount accept_signed(Terminal& terminal, int row, int col, int width, Amount current, int decimals) {
  NumberEdit edit{width, true, false, true, decimals};
  FieldKind kind = decimals > 0 ? FieldKind::kSignedTenths : FieldKind::kSigned;
  std::string typed = terminal.accept({row, col, width, kind}, edit_number(current, edit));
  Amount value = typed.empty() ? current : typed_signed_value(typed, decimals);
  terminal.put(row, col, edit_number(value, edit));
  return value;
}

}  // namespace tb
