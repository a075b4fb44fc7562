// Accepting a field: the field shows its current value, what the operator types replaces
// it, Enter ends it and Enter alone keeps the value shown. Numbers are shown with their
// leading zeros as spaces and take their digits right-justified (7 into a 3-digit field
// is 007; a space counts as a zero).
#pragma once

#include <string>
#include <string_view>

#include "common/records/number_forms.h"
#include "common/screen/terminal.h"

namespace tb {

// Text: the typed characters padded with spaces to the width, or `current` on Enter alone.
std::string accept_text(Terminal& terminal, int row, int col, int width, std::string_view current);

// One character (a Y/N or menu answer): the key typed, or `current` on Enter alone.
char accept_answer(Terminal& terminal, int row, int col, char current = ' ');

// Unsigned digits: the value typed, right-justified, or `current` on Enter alone.
Amount accept_number(Terminal& terminal, int row, int col, int width, Amount current,
                     bool zero_shows_digit = true);

// A digit string (a date, a code) shown as it stands; the typed digits right-justified
// with leading zeros ("7" into a 3-digit field gives "007"), or `current` on Enter alone.
std::string accept_digits(Terminal& terminal, int row, int col, int width, std::string_view current);

// A signed amount, in units or (decimals = 1) in tenths: "-3.5" is -35 tenths, "-3" is -30.
// The field shows `current` edited with a floating sign.
Amount accept_signed(Terminal& terminal, int row, int col, int width, Amount current, int decimals = 0);

// How the typed keys of a numeric field read, for the terminals and their tests.
Amount typed_digits_value(std::string_view typed);
Amount typed_signed_value(std::string_view typed, int decimals);

}  // namespace tb
