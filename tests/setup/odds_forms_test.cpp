/*
 * Checks the fixed-width texts in which LAY, TK and the line style are shown. A value with nothing
 * to show becomes spaces of the full width, so drawing it also wipes what stood there before.
 */
#include "setup/odds_forms.h"

#include <gtest/gtest.h>

namespace tb::setup {
namespace {

struct LayCase {
  // LAY in tenths: 105 is 10.5.
  Amount lay10;
  const char* shown;
  const char* comment;
};

// Each text is four characters wide, so 0.5 keeps two spaces before its point.
TEST(OddsForms, LayShowsTwoSuppressedDigitsThePointAndTheDecimal) {
  const LayCase cases[] = {
      {105, "10.5", "every digit shown"},
      {110, "11.0", "a zero decimal is shown"},
      {50, " 5.0", "a leading zero as a space"},
      {95, " 9.5", "LAY 9.5 as stored from 095"},
      {5, "  .5", "both integer digits suppressed"},
      {0, "    ", "zero is four spaces, the point included"},
      {999, "99.9", "the largest LAY"},
  };
  for (const auto& c : cases) EXPECT_EQ(lay_text(c.lay10), c.shown) << c.comment;
}

TEST(OddsForms, TakeAndLineStyle) {
  EXPECT_EQ(take_text(10), "10");
  EXPECT_EQ(take_text(5), " 5") << "a leading zero as a space";
  EXPECT_EQ(take_text(0), "  ") << "00 shows two spaces";
  // The names are padded to 23 characters, the same width as the blanks for other styles.
  EXPECT_EQ(line_style_text("1"), "Split Line             ");
  EXPECT_EQ(line_style_text("2"), "Canadian Line          ");
  EXPECT_EQ(line_style_text(" "), std::string(23, ' ')) << "any other style: blanks over the whole area";
  EXPECT_EQ(line_style_text("3"), std::string(23, ' '));
}

}  // namespace
}  // namespace tb::setup
