/*
 * Converts between fixed-width digit fields and Amount. The readers and writers of the three forms
 * share one unsigned pair, read_unsigned and write_unsigned, and differ just in where they keep
 * the sign. The text functions build a string of zeros and let the matching writer fill it in
 * place.
 */
#include "common/records/number_forms.h"

namespace tb {
namespace {

constexpr char kNegativeZero = 'p';  // "p".."y" stand for a negative 0..9

int digit_value(char c) { return c >= '0' && c <= '9' ? c - '0' : 0; }

Amount read_unsigned(std::string_view digits) {
  Amount value = 0;
  for (char c : digits) value = value * 10 + digit_value(c);
  return value;
}

// Low-order digits of |value|, right-justified with leading zeros.
void write_unsigned(std::span<char> field, Amount value) {
  // Negating in unsigned arithmetic keeps the lowest Amount defined, whose positive counterpart
  // does not fit in the signed type.
  std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : value;
  for (auto it = field.rbegin(); it != field.rend(); ++it) {
    *it = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  }
}

}  // namespace

Amount read_digits(std::string_view field) { return read_unsigned(field); }

void write_digits(std::span<char> field, Amount value) { write_unsigned(field, value); }

Amount read_sign_digits(std::string_view field) {
  if (field.empty()) return 0;
  Amount magnitude = read_unsigned(field.substr(1));
  return field.front() == '-' ? -magnitude : magnitude;
}

void write_sign_digits(std::span<char> field, Amount value) {
  if (field.empty()) return;
  // The sign comes from the whole value, before digits are cut: -1000 in four bytes becomes
  // "-000".
  field[0] = value < 0 ? '-' : '+';
  write_unsigned(field.subspan(1), value);
}

Amount read_last_digit_signed(std::string_view field) {
  if (field.empty()) return 0;
  char last = field.back();
  // "12u" is negative with last digit 5, so it reads as -(12 * 10 + 5) = -125.
  bool negative = last >= kNegativeZero && last <= kNegativeZero + 9;
  int last_digit = negative ? last - kNegativeZero : digit_value(last);
  Amount magnitude = read_unsigned(field.substr(0, field.size() - 1)) * 10 + last_digit;
  return negative ? -magnitude : magnitude;
}

void write_last_digit_signed(std::span<char> field, Amount value) {
  if (field.empty()) return;
  write_unsigned(field, value);
  // Runs after write_unsigned, since it shifts the digit already there: -125 in four bytes goes
  // from "0125" to "012u".
  if (value < 0) field.back() = static_cast<char>(field.back() - '0' + kNegativeZero);
}

std::string digits_text(Amount value, std::size_t width) {
  std::string text(width, '0');
  write_digits(text, value);
  return text;
}

std::string sign_digits_text(Amount value, std::size_t width) {
  std::string text(width, '0');
  write_sign_digits(text, value);
  return text;
}

std::string last_digit_signed_text(Amount value, std::size_t width) {
  std::string text(width, '0');
  write_last_digit_signed(text, value);
  return text;
}

}  // namespace tb
