#include "setup/action_line_forms.h"

#include <gtest/gtest.h>

namespace tb::setup {
namespace {

struct FormCase {
  std::string (*form)(Amount);
  Amount value;
  const char* printed;
  const char* comment;
};

TEST(ActionLineForms, LinesAndTotalsInTheirColumns) {
  const FormCase cases[] = {
      {side_line_text, 35, "+ 3.5", "plus three and a half: +, a space, 3.5"},
      {side_line_text, -105, "-10.5", "minus ten and a half"},
      {side_line_text, 0, "+ 0.0", "a pick game prints +"},
      {side_line_text, -5, "- 0.5", "the units digit is always shown"},
      {total_line_text, 455, " 45.5", "a football total"},
      {total_line_text, 2155, "215.5", "a basketball total fills the column"},
      {teaser_line_text, 35, "  3.5", "a teaser line: no plus sign"},
      {teaser_line_text, -15, "- 1.5", "a negative teaser line keeps its sign position"},
      {leg_line_text, 35, "   3.5", "a leg line: two suppressed digits, no plus"},
      {leg_line_text, -15, "-  1.5", "the minus in the sign position"},
      {leg_line_text, -1400, "-140.0", "a baseball leg's money line times ten"},
      {leg_line_text, 0, "   0.0", "a zero leg line"},
      {baseball_total_text, 85, "+ 8.5", "a baseball total always carries +"},
      {baseball_total_text, 105, "+10.5", "two integer digits"},
      {money_line_text, -140, "-140", "a favourite"},
      {money_line_text, 120, " 120", "an underdog: a space for the sign"},
      {money_line_text, 0, "    ", "a run-line bet has no money line: all blank"},
      {money_line_text, -5, "-  5", "leading zeros as spaces"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.form(c.value), c.printed) << c.comment;
}

TEST(ActionLineForms, AmountsPrintWholeAndGrowLeft) {
  struct AmountCase {
    PlacedFigure (*form)(Amount, int);
    Amount value;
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
  for (const auto& c : cases) {
    const PlacedFigure figure = c.form(c.value, c.field_col);
    EXPECT_EQ(figure.text, c.printed) << c.comment;
    EXPECT_EQ(figure.col, c.col) << c.comment;
  }
  EXPECT_EQ(over_under_text('1'), "OV");
  EXPECT_EQ(over_under_text('2'), "UN");
  EXPECT_EQ(over_under_text('0'), "  ");
}

}  // namespace
}  // namespace tb::setup
