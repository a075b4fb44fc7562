/*
 * Checks the two forms that turn an amount into printed text and a starting column. A figure too
 * wide for its field starts further left and keeps its last column, so a caller has to place the
 * text at the returned column and not at the one it passed in.
 */
#include "setup/action_line_forms.h"

#include <gtest/gtest.h>

namespace tb::setup {
namespace {

TEST(ActionLineForms, AmountsPrintWholeAndGrowLeft) {
  struct AmountCase {
    // Both forms share this signature, so one table can drive them.
    PlacedFigure (*form)(Amount, int);
    Amount value;
    // The field's own first column goes in; col is where the text should start. 123,456 has seven
    // characters for a six-column field at 59, so it starts at 58 and still ends at 64.
    int field_col;
    int col;
    const char* printed;
    const char* comment;
  };
  // The report's fields: wagered from column 59, won/lost from column 68.
  const AmountCase cases[] = {
      {wagered_figure, 1500, 59, 59, " 1,500", "a comma after a shown digit"},
      {wagered_figure, 110, 59, 59, "   110", "no comma without a digit to its left"},
      {wagered_figure, 0, 59, 59, "      ", "zero prints blank"},
      {wagered_figure, -100, 59, 59, "   100", "wagered prints without a sign"},
      {wagered_figure, 99999, 59, 59, "99,999", "five digits fill the field"},
      {wagered_figure, 123456, 59, 58, "123,456", "six digits: one column left, none lost"},
      {wagered_figure, 1234567, 59, 56, "1,234,567", "a total of seven digits"},
      {won_lost_figure, -120, 68, 68, "   -120", "a floating minus"},
      {won_lost_figure, 12500, 68, 68, " 12,500", "a won amount: a space for the sign"},
      {won_lost_figure, -12500, 68, 68, "-12,500", "the minus just left of the first digit"},
      {won_lost_figure, 0, 68, 68, "       ", "zero prints blank"},
      {won_lost_figure, 123456, 68, 68, "123,456", "six digits won: the sign's blank gives way"},
      {won_lost_figure, -123456, 68, 67, "-123,456", "six digits lost: the minus one column left"},
      {won_lost_figure, -2851150, 68, 65, "-2,851,150", "a total of seven digits lost"},
  };
  // Text and column are checked together, since the right digits at the wrong column would shift
  // the figure.
  for (const auto& c : cases) {
    const PlacedFigure figure = c.form(c.value, c.field_col);
    EXPECT_EQ(figure.text, c.printed) << c.comment;
    EXPECT_EQ(figure.col, c.col) << c.comment;
  }
}

}  // namespace
}  // namespace tb::setup
