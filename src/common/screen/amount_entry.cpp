/*
 * Repeats a signed entry until its value fits the digits the caller allows, so a returned amount
 * has passed that check.
 */
#include "common/screen/amount_entry.h"

#include "common/records/display_edit.h"
#include "common/screen/field_entry.h"
#include "common/screen/message.h"
#include "common/screen/screen_conventions.h"

namespace tb {
namespace {

constexpr Message kAmountTooLarge{
    {1, "Amount Too Large", Emphasis::kAlert}, {18, "... Re-Enter", Emphasis::kBright}, 0};

}  // namespace

Amount accept_amount(Terminal& terminal, int row, int col, int width, Amount current, int digits) {
  for (bool refused = false;; refused = true) {
    const Amount value = accept_signed(terminal, row, col, width, current);
    if (fits_in_digits(value, digits)) {
      // Cleared only after a refusal in this call, so a message that stood there before is left
      // alone.
      if (refused) clear_message(terminal);
      return value;
    }
    show(terminal, kAmountTooLarge);
    // Puts `current` back over the refused figure before the next try.
    terminal.put(row, col, edit_number(current, {width, true, false, true}));
  }
}

}  // namespace tb
