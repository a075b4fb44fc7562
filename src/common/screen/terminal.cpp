/*
 * Filters typed keys by field kind and runs the common part of an accept: draw the shown value,
 * place the cursor, let the concrete terminal read, then filter the result. Filtering here holds
 * every terminal to the same field rules.
 */
#include "common/screen/terminal.h"

#include <algorithm>

namespace tb {
namespace {

bool is_digit_or_space(char c) { return (c >= '0' && c <= '9') || c == ' '; }

}  // namespace

std::string typed_into(const Field& field, std::string_view keys) {
  std::string kept;
  bool seen_point = false;
  int digits_after_point = 0;
  for (char c : keys) {
    // Only kept characters count towards the width, so ignored keys use up no room: "a12" in a
    // two-digit field gives "12".
    if (int(kept.size()) >= field.width) break;
    bool take = false;
    switch (field.kind) {
      case FieldKind::kText:
        take = c >= ' ' && c != 0x7F;
        break;
      case FieldKind::kDigits:
        take = is_digit_or_space(c);
        break;
      case FieldKind::kSigned:
        take = is_digit_or_space(c) || c == '+' || c == '-';
        break;
      case FieldKind::kSignedTenths:
        if (c == '.') {
          take = !seen_point;
          seen_point = true;
        } else if (is_digit_or_space(c) && seen_point) {
          // Only the first digit or space after the point is taken: "3.57" is kept as "3.5".
          take = digits_after_point++ < 1;
        } else {
          take = is_digit_or_space(c) || c == '+' || c == '-';
        }
        break;
    }
    if (take) kept += c;
  }
  return kept;
}

std::string Terminal::accept(const Field& field, std::string_view shown) {
  std::string padded(shown.substr(0, std::min<std::size_t>(shown.size(), field.width)));
  padded.resize(field.width, ' ');
  // Written to the screen model before reading, so read_field finds the padded value already
  // standing in the field.
  screen_.put(field.row, field.col, padded);
  screen_.move_cursor(field.row, field.col);
  return typed_into(field, read_field(field));
}

}  // namespace tb
