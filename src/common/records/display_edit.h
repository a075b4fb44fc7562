// The numeric display edits of screens and print lines: right-justified in a fixed
// width, leading zeros as spaces, a zero value shown as "0" or as an empty field,
// "," between thousands only after a shown digit, and a floating "-" just left of the
// first shown digit (a space there for a positive or zero amount).
#pragma once

#include <string>

#include "common/records/number_forms.h"

namespace tb {

struct NumberEdit {
  int width;                     // the whole field, the sign position included
  bool zero_shows_digit = true;  // false: a zero value is an empty field
  bool thousands = false;        // "," every three digits
  bool is_signed = false;        // a floating "-" (or a space) before the first digit
  int decimals = 0;              // digits after an implied point, shown after "."
};

// A value too wide for the field keeps its rightmost characters.
std::string edit_number(Amount value, const NumberEdit& edit);

// A figure that is only shown or printed, never stored (a run's figures, a report's total):
// never shortened. Edited as `edit` gives, with all its digits; when it has more than the
// field holds it keeps the field's last column and grows to the left, over the blank
// columns before the field. `col` is the field's first column.
struct PlacedFigure {
  int col;           // where the text starts: `col`, or left of it for a long figure
  std::string text;  // at least the field's width
};
PlacedFigure place_figure(Amount value, const NumberEdit& edit, int col);

// Shorthands for the common cases.
inline std::string zero_suppressed(Amount value, int width) { return edit_number(value, {width}); }
inline std::string blank_when_zero(Amount value, int width) {
  return edit_number(value, {width, false});
}

// The edit of an account's balance and last activity wherever they are shown or printed:
// 9 positions, thousands grouped, a floating "-", zero shown as "0".
inline constexpr NumberEdit kBalanceEdit{9, true, true, true};
inline std::string balance_text(Amount balance) { return edit_number(balance, kBalanceEdit); }

// A schedule date YYMMDD as YY/MM/DD.
std::string edited_date(std::string_view yymmdd);

}  // namespace tb
