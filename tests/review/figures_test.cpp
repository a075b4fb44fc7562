// The figures of the analysis and activity screens: amounts with commas while they fit and
// never a lost sign; lines with their sign, "+" for a pick'em; totals and prices.
#include "review/figures.h"

#include <gtest/gtest.h>

namespace tb::review {
namespace {

struct AmountCase {
  Amount amount;
  int width;
  std::string_view shown;
  const char* comment;
};

TEST(Figures, AmountsKeepCommasWhileTheyFitAndTheirSignAlways) {
  const AmountCase kCases[] = {
      {0, 7, "      0", "zero shows its digit"},
      {5, 7, "      5", "one digit"},
      {-5, 7, "     -5", "the minus floats to the digit"},
      {999, 7, "    999", "no comma below a thousand"},
      {1000, 7, "  1,000", "a comma after a shown digit"},
      {-12'345, 7, "-12,345", "seven columns exactly"},
      {999'999, 7, "999,999", "a positive needs no sign column"},
      {-123'456, 7, "-123456", "the comma gives way to the minus"},
      {1'234'567, 7, "1234567", "seven digits fill the field"},
      {-1'234'567, 9, " -1234567", "nine columns: the commas do not fit"},
      {-1'234'567, 10, "-1,234,567", "ten columns: they do"},
      {250, 9, "      250", "the activity figures are nine wide"},
      {-999'999, 8, "-999,999", "a six-digit loss in eight columns"},
  };
  for (const auto& c : kCases) EXPECT_EQ(shown_amount(c.amount, c.width), c.shown) << c.comment;
}

}  // namespace
}  // namespace tb::review
