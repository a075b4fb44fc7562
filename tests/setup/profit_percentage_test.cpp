/*
 * Checks the figures of the profit screens without opening an office. A percentage takes two
 * steps: percentage_tenths rounds the ratio to tenths of a percent, and percentage_text lays that
 * out in six characters. Amounts go through profit_amount_figure, which returns the text together
 * with the column it starts in, because a long figure may need to begin further left.
 */
#include "setup/profit_percentage.h"

#include <gtest/gtest.h>

#include "setup/profit_forms.h"

namespace tb::setup {
namespace {

struct PercentageCase {
  Amount a, b;
  const char* shown;
  const char* comment;
};

// Rounding works on the magnitude and the sign is put back: 1 on 16 is 6.25 percent and shows 6.3,
// -1 on 16 shows -6.3. The field has room for three integer digits, so 20 on 1, which is 2000.0,
// loses its leading 2 and shows 0.0.
TEST(ProfitPercentage, OneDecimalHalvesAwayFromZero) {
  const PercentageCase cases[] = {
      {-250, 5000, "  -5.0", "250 lost on 5,000 wagered"},
      {1, 3, "  33.3", "33.33 rounds down"},
      {2, 3, "  66.7", "66.67 rounds up"},
      {-2, 3, " -66.7", "negative: rounded away from zero"},
      {-1, 3, " -33.3", "negative rounding down in magnitude"},
      {1, 8, "  12.5", "12.5 exactly"},
      {1, 16, "   6.3", "6.25: the half goes up"},
      {-1, 16, "  -6.3", "-6.25: the half goes away from zero"},
      {1, -16, "  -6.3", "a negative base: the same magnitude"},
      {-1, -16, "   6.3", "both negative: positive"},
      {0, 0, "   0.0", "nothing wagered"},
      {500, 0, "   0.0", "a result on nothing wagered still shows 0.0"},
      {5000, 5000, " 100.0", "the whole"},
      {3, 1, " 300.0", "three integer digits"},
      {20, 1, "   0.0", "2000.0 keeps its low-order digits"},
      {1, 2000, "   0.1", "0.05 rounds up to 0.1"},
      {1, 2001, "   0.0", "just under 0.05"},
  };
  for (const auto& c : cases) EXPECT_EQ(percentage_text(percentage_tenths(c.a, c.b)), c.shown) << c.comment;
}

TEST(ProfitForms, AmountsGroupNineDigitsWithAFloatingMinus) {
  struct Case {
    Amount amount;
    int col;
    const char* shown;
    const char* comment;
  };
  // Fields from column 47, the summary's won/lost.
  const Case cases[] = {
      {0, 47, "            0", "zero shows its digit"},
      {5000, 47, "        5,000", "a comma after a shown digit"},
      {-250, 47, "         -250", "a floating minus"},
      {-123456789, 47, " -123,456,789", "nine digits and their sign fit"},
      {3999999996, 47, "3,999,999,996", "ten digits won: the sign's blank gives way"},
      {-3999999996, 46, "-3,999,999,996", "ten digits lost: the minus one column left"},
      {11999999988, 46, "11,999,999,988", "eleven digits, one column left"},
  };
  for (const auto& c : cases) {
    // The field is 13 wide from column 47 and so ends in column 59. A 14-character figure starts
    // at 46 and keeps that same right edge.
    const PlacedFigure figure = profit_amount_figure(c.amount, 47);
    EXPECT_EQ(figure.text, c.shown) << c.comment;
    EXPECT_EQ(figure.col, c.col) << c.comment;
  }
}

}  // namespace
}  // namespace tb::setup
