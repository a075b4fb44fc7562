/*
 * Splits typed digits at the point, fits each part to its field and reads them as one number.
 */
#include "setup/entry_value.h"

#include <string>

namespace tb::setup {

Amount entry_value(std::string_view typed, EntryDigits digits) {
  std::string whole, fraction;
  bool in_fraction = false;
  for (char c : typed) {
    if (c == '.') in_fraction = true;
    else if (c >= '0' && c <= '9') (in_fraction ? fraction : whole) += c;
  }
  if (int(whole.size()) > digits.whole) whole.erase(0, whole.size() - digits.whole);
  // Pads or cuts: for LAY, "7" gives 70 and "7.25" gives 72.
  fraction.resize(digits.decimals, '0');
  return read_digits(whole + fraction);
}

}  // namespace tb::setup
