/*
 * Checks the fixed-width text that each form function gives for an amount on the entry line. One
 * table pairs a function with a value and the exact string expected, so a single loop covers
 * lines, totals, prices, run lines and baseball totals. Lines and totals are held in tenths, so
 * 2155 reads 215.5, while prices are whole numbers.
 */
#include "wagers/entry_forms.h"

#include <gtest/gtest.h>

namespace tb::wagers {
namespace {

struct FormCase {
  std::string (*form)(Amount);
  Amount value;
  // Compared character by character, spaces included: a form keeps its width, five characters or
  // four for a price, even at zero.
  const char* shown;
  const char* comment;
};

TEST(EntryForms, LinesTotalsAndPricesAsTheEntryLineShowsThem) {
  const FormCase cases[] = {
      {line_form, +35, "+ 3.5", "a line: sign first, leading zero as a space"},
      {line_form, -105, "-10.5", "two digits of points"},
      {line_form, -5, "- 0.5", "half a point keeps its zero before the point"},
      {line_form, 0, "+    ", "a zero line is + and four spaces"},
      {total_form, 2155, "215.5", "a basketball total"},
      {total_form, 455, " 45.5", "a football total"},
      {total_form, 0, "     ", "a zero total is empty"},
      {price_form, -140, "-140", "a favourite's money line"},
      {price_form, +120, " 120", "an underdog's shows a space for its sign"},
      {price_form, -5, "-  5", "leading zeros as spaces after the sign"},
      {price_form, 0, "   0", "a zero price shows its digit"},
      {run_line_form, -15, "- 1.5", "a run line: sign, space, digit, point, digit"},
      {run_line_form, +15, "+ 1.5", "and the underdog's"},
      {baseball_total_form, 85, "  8.5", "a baseball total: a space then two digits"},
      {baseball_total_form, 105, " 10.5", "ten runs and a half"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.form(c.value), c.shown) << c.comment;
}

}  // namespace
}  // namespace tb::wagers
