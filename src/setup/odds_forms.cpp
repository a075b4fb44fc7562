/*
 * Turns odds and the hockey line style into fixed-width text, padded with spaces.
 */
#include "setup/odds_forms.h"

#include "common/records/display_edit.h"

namespace tb::setup {

// The units digit is suppressed too: 0.5 shows as "  .5".
std::string lay_text(Amount lay10) {
  // Without this case zero would show its point and decimal.
  if (lay10 == 0) return std::string(kLayWidth, ' ');
  // 105 splits into 10 and 5, giving "10.5".
  return blank_when_zero(lay10 / 10, 2) + "." + digits_text(lay10 % 10, 1);
}

std::string take_text(Amount take) { return blank_when_zero(take, kTakeWidth); }

std::string line_style_text(std::string_view style) {
  std::string text = style == "1" ? "Split Line" : style == "2" ? "Canadian Line" : "";
  text.resize(kLineStyleWidth, ' ');
  return text;
}

}  // namespace tb::setup
