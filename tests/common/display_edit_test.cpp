/*
 * Checks how amounts and dates are turned into screen text. edit_number always fills the given
 * width and drops what does not fit on the left, while place_figure keeps every digit and moves
 * the start column left instead. The shorthands and the edited date are checked last.
 */
#include "common/records/display_edit.h"

#include <gtest/gtest.h>

namespace tb {
namespace {

// The edit's values stand in order for the width, whether a zero is shown, commas, a minus sign
// and the number of decimals; those left out keep their defaults.
struct EditCase {
  Amount value;
  NumberEdit edit;
  const char* shown;
  const char* comment;
};

// The value is a whole number even with decimals: -35 with one decimal becomes -3.5, four
// characters, and gets one blank in front to fill its width of 5.
TEST(DisplayEdit, NumbersAreRightJustifiedWithTheirEdits) {
  const EditCase cases[] = {
      {7, {3}, "  7", "leading zeros as spaces"},
      {0, {3}, "  0", "a zero shows its last digit"},
      {0, {3, false}, "   ", "or an empty field"},
      {5, {3, false}, "  5", "an empty-when-zero field still shows other values"},
      {1234567, {9, true, true}, "1,234,567", "thousands grouped"},
      {123, {5, true, true}, "  123", "no comma without a digit to its left"},
      {1000, {6, true, true}, " 1,000", "a comma after a shown digit"},
      {-1234, {7, true, true, true}, " -1,234", "a floating minus just left of the first digit"},
      {-123, {7, true, true, true}, "   -123", "the minus floats past the unused comma"},
      {12, {5, true, false, true}, "   12", "a positive amount shows a space for its sign"},
      {0, {3, true, false, true}, "  0", "zero is not negative"},
      {0, {4, false, true, true}, "    ", "an empty zero has no sign"},
      {-35, {5, true, false, true, 1}, " -3.5", "tenths with a point"},
      {5, {4, true, false, false, 1}, " 0.5", "a zero before the point"},
      {-5, {5, true, false, true, 1}, " -0.5", "a negative fraction"},
      {0, {4, true, false, false, 1}, " 0.0", "zero in tenths"},
      {12345, {3}, "345", "too wide: the rightmost characters stay"},
  };
  for (const auto& c : cases) EXPECT_EQ(edit_number(c.value, c.edit), c.shown) << c.comment;
}

// The right edge stays fixed while the start moves. A width of 9 at column 20 ends at 28;
// -2,851,150 needs ten characters, so it starts at 19 and still ends at 28. In the same way 12345
// in a width of 3 starts at 18 and ends at 22.
TEST(DisplayEdit, AShownFigureKeepsEveryDigitAndGrowsLeft) {
  struct Case {
    Amount value;
    NumberEdit edit;
    int col;
    const char* shown;
    const char* comment;
  };
  const Case cases[] = {
      {-1234, {9, true, true, true}, 20, "   -1,234", "one that fits stands as edit_number puts it"},
      {1234567, {9, true, true, true}, 20, "1,234,567", "the sign's blank gives way to a digit"},
      {-2851150, {9, true, true, true}, 19, "-2,851,150", "the sign never gives way: one column left"},
      {12345, {3}, 18, "12345", "unsigned, no commas: two columns left"},
      {0, {4, false}, 20, "    ", "an empty zero is still an empty field"},
  };
  for (const auto& c : cases) {
    // The last argument is the column where the field starts; the returned column is where the
    // text must be put.
    PlacedFigure figure = place_figure(c.value, c.edit, 20);
    EXPECT_EQ(figure.text, c.shown) << c.comment;
    EXPECT_EQ(figure.col, c.col) << c.comment;
  }
}

TEST(DisplayEdit, ShorthandsAndEditedDate) {
  // The two shorthands differ only for zero: one shows its last digit, the other leaves the field
  // blank.
  EXPECT_EQ(zero_suppressed(0, 4), "   0");
  EXPECT_EQ(blank_when_zero(0, 4), "    ");
  EXPECT_EQ(blank_when_zero(40, 4), "  40");
  EXPECT_EQ(edited_date("261222"), "26/12/22");
  EXPECT_EQ(edited_date("0001"), "00/01/  ") << "a short date is padded, never read past its end";
}

}  // namespace
}  // namespace tb
