/*
 * Turns amounts into fixed-width texts, so that a new value written at the same column covers the
 * old one. Signs are split off first and the digits edited from the magnitude.
 */
#include "wagers/entry_forms.h"

#include "common/records/display_edit.h"

namespace tb::wagers {
namespace {

char sign_of(Amount value) { return value < 0 ? '-' : '+'; }
Amount magnitude(Amount value) { return value < 0 ? -value : value; }
std::string tenths(Amount value, int width) { return edit_number(magnitude(value), {width, true, false, false, 1}); }

}  // namespace

std::string line_form(Amount line) {
  if (line == 0) return "+    ";
  // For -105 the sign "-" is joined to "10.5"; for 35, "+" is joined to " 3.5".
  return sign_of(line) + tenths(line, 4);
}

std::string total_form(Amount total) { return edit_number(total, {5, false, false, false, 1}); }

std::string price_form(Amount price) { return (price < 0 ? "-" : " ") + zero_suppressed(magnitude(price), 3); }

// The sign is made a string first: a char added to a literal would move a pointer instead of
// joining text.
std::string run_line_form(Amount run_line) { return std::string(1, sign_of(run_line)) + " " + tenths(run_line, 3); }

std::string_view teaser_marker(Sport sport, int point_type) {
  static constexpr std::string_view kFootball[] = {"6 ", "6-", "7 "};
  static constexpr std::string_view kBasketball[] = {"4 ", "4-", "5 "};
  // Checked before the tables are indexed from point_type - 1; a type out of range shows as two
  // blanks.
  if (point_type < 1 || point_type > kTeaserPointTypes) return "  ";
  return sport.is_football() ? kFootball[point_type - 1] : kBasketball[point_type - 1];
}

std::string baseball_total_form(Amount total) { return " " + tenths(total, 4); }

}  // namespace tb::wagers
