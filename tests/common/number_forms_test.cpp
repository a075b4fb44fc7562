/*
 * Checks the conversions between amounts and fixed-width digit fields in three forms: plain
 * digits, a sign ahead of the digits, and a sign carried by the last digit. Writers are given a
 * width and keep the low-order digits that fit, while readers take any bytes and count what is no
 * digit as zero. Each test runs a table of field and amount pairs in one direction, and the signed
 * forms are also read back from fields no writer would produce.
 */
#include "common/records/number_forms.h"

#include <gtest/gtest.h>

namespace tb {
namespace {

// Serves both directions: a reading test expects value from field, a writing test expects field
// from value.
struct FormCase {
  const char* field;
  Amount value;
  const char* comment;
};

TEST(NumberForms, DigitsReadSpacesAndDamagedBytesAsZero) {
  // A byte read as zero still holds its place, so 4x2? is 4020 and not 42. The literal with
  // \xB5\xFF is split because a hex escape would otherwise swallow the 42 after it.
  const FormCase cases[] = {
      {"0042", 42, "leading zeros"},
      {"  42", 42, "spaces count as zeros"},
      {"4 2 ", 4020, "inner and trailing spaces too"},
      {"4x2?", 4020, "any other byte reads as zero, never a crash"},
      {"\xB5\xFF" "42", 42, "bytes of 0x80 and above too"},
      {"", 0, "an empty field"},
  };
  for (const auto& c : cases) EXPECT_EQ(read_digits(c.field), c.value) << c.comment;
}

TEST(NumberForms, DigitsWriteKeepsLowOrderDigits) {
  const FormCase cases[] = {
      {"007", 7, "right-justified with leading zeros"},
      {"234", 1234, "too large: the high-order digit is lost"},
      {"000", 0, "zero"},
      {"005", -5, "the sign of a negative value is dropped"},
  };
  for (const auto& c : cases) EXPECT_EQ(digits_text(c.value, 3), c.field) << c.comment;
}

// The width of 4 includes the sign, which leaves three digits: 1234 becomes +234.
TEST(NumberForms, SignAndDigitsRoundTrip) {
  const FormCase cases[] = {
      {"+035", 35, "a spread of +3.5 in tenths"},
      {"-150", -150, "a money line of -150"},
      {"+000", 0, "zero takes the plus sign"},
      {"+234", 1234, "overflow keeps the low-order digits"},
      {"-234", -1234, "and the sign"},
  };
  for (const auto& c : cases) EXPECT_EQ(sign_digits_text(c.value, 4), c.field) << c.comment;
  EXPECT_EQ(read_sign_digits("-035"), -35);
  EXPECT_EQ(read_sign_digits("-000"), 0) << "negative zero reads as zero";
  EXPECT_EQ(read_sign_digits(" 035"), 35) << "a blank sign reads as plus";
  EXPECT_EQ(read_sign_digits("+ 35"), 35) << "a space in the digits counts as zero";
}

// The letters p to y stand for 0 to 9 with a minus sign. In six places -1234561 keeps 234561, and
// its last 1 turns into q.
TEST(NumberForms, LastDigitSignedUsesPToYForNegatives) {
  const FormCase cases[] = {
      {"000000", 0, "zero"},
      {"000012", 12, "positive: plain digits"},
      {"00001r", -12, "negative last digit 2 is r"},
      {"00001p", -10, "negative last digit 0 is p"},
      {"00001y", -19, "negative last digit 9 is y"},
      {"23456q", -1234561, "overflow keeps the low-order digits and the sign"},
  };
  for (const auto& c : cases) EXPECT_EQ(last_digit_signed_text(c.value, 6), c.field) << c.comment;
  // A letter counts only in the last place: 0000p5 is 5, and 00001z is 10 because z gives a zero
  // and no sign.
  const FormCase reads[] = {
      {"00001r", -12, "r is -2"},
      {"00000p", 0, "negative zero reads as zero"},
      {"     5", 5, "spaces as zeros"},
      {"00001z", 10, "a byte past y is no digit: zero"},
      {"0000p5", 5, "a sign digit before the last reads as zero"},
      {"00001\xF5", 10, "a high byte in the sign place reads as zero"},
  };
  for (const auto& c : reads) EXPECT_EQ(read_last_digit_signed(c.field), c.value) << c.comment;
}

}  // namespace
}  // namespace tb
