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
  EXPECT_EQ(profit_amount_text(0), "            0");
  EXPECT_EQ(profit_amount_text(5000), "        5,000");
  EXPECT_EQ(profit_amount_text(-250), "         -250");
  EXPECT_EQ(profit_amount_text(-123456789), " -123,456,789");
}

}  // namespace
}  // namespace tb::setup
