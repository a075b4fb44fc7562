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

struct FigureCase {
  std::string shown, expected;
  const char* comment;
};

TEST(Figures, LinesTotalsAndPrices) {
  const FigureCase kCases[] = {
      {line_figure(35, 6), " + 3.5", "a plus line"},
      {line_figure(-35, 6), " - 3.5", "a minus line"},
      {line_figure(0, 6), " + 0.0", "pick'em shows +"},
      {line_figure(-105, 6), " -10.5", "two digits"},
      {line_figure(5, 5), "+ 0.5", "half a point, in the five columns of a line"},
      {line_figure(888, 6), " +88.8", "the placeholder as it stands"},
      {total_figure(2155, 6), " 215.5", "a basketball total"},
      {total_figure(85, 6), "   8.5", "a baseball total"},
      {total_figure(0, 6), "   0.0", "a zero total"},
      {price_figure(-140, 4), "-140", "a favourite's money line"},
      {price_figure(120, 4), " 120", "an underdog's"},
      {price_figure(0, 4), "   0", "a run-line bet's zero money line"},
  };
  for (const auto& c : kCases) EXPECT_EQ(c.shown, c.expected) << c.comment;
}

}  // namespace
}  // namespace tb::review
