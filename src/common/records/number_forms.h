// The number forms of the office's records. Every numeric field on file is a string of
// decimal digits in one of four forms; this is the one place that reads and writes them.
//
//   digits                right-justified, leading zeros                 "0042"
//   sign + n digits       "+" or "-" then n digits                      "-0150"
//   signed in last digit  the last digit carries the sign: "0".."9" for
//                         zero or positive, "p".."y" (digit | 0x40) for
//                         negative                                      "01q" = -11
//   tenths                any of the above read as tenths of a unit      "+035" = +3.5
//
// Reading counts a space as a zero, and so does any other byte that is not a digit
// (a damaged field reads as a smaller number, never as a crash). Writing a value too
// large for its field keeps its low-order digits, as the office's arithmetic always has.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tb {

using Amount = std::int64_t;

// Digits right-justified with leading zeros. The sign of a negative value is dropped.
Amount read_digits(std::string_view field);
void write_digits(std::span<char> field, Amount value);

// One sign character then the digits. Any first byte but "-" reads as "+".
Amount read_sign_digits(std::string_view field);
void write_sign_digits(std::span<char> field, Amount value);

// Digits whose last byte carries the sign ("p".."y" for a negative last digit 0..9).
Amount read_last_digit_signed(std::string_view field);
void write_last_digit_signed(std::span<char> field, Amount value);

// A number that outgrows a field of `digits` digits keeps its low-order digits, its sign
// kept: the office's arithmetic of counts and run figures has always done so. A customer's
// money is not to be passed through this silently.
constexpr Amount keep_low_order_digits(Amount value, int digits) {
  Amount modulus = 1;
  for (int i = 0; i < digits; ++i) modulus *= 10;
  return value % modulus;
}

// Whether a field of `digits` digits holds the value whole (its sign aside): where it does
// not, an amount of money is refused, never cut.
constexpr bool fits_in_digits(Amount value, int digits) { return keep_low_order_digits(value, digits) == value; }

// The value formatted into a fresh string of the given width, for building keys and lines.
std::string digits_text(Amount value, std::size_t width);
std::string sign_digits_text(Amount value, std::size_t width);
std::string last_digit_signed_text(Amount value, std::size_t width);

}  // namespace tb
