// The figures of a wager as each screen and report shows them: entry lines and the recap,
// the action report, review's screens.
#include "common/records/wager_figures.h"

#include <gtest/gtest.h>

namespace tb {
namespace {

struct FormCase {
  std::string (*form)(Amount);
  Amount value;
  const char* shown;
  const char* comment;
};

// The forms differ most at zero, so a caller can't swap one for another: line_form keeps its plus
// and blanks the rest, total_form blanks the whole field, and price_form still prints the digit 0.
// Line and total forms are five characters wide, prices four.
TEST(WagerFigures, LinesTotalsAndPricesAsTheEntryLineShowsThem) {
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
  // The form returns a std::string, so the comparison is by content and length; a missing padding
  // space fails the case.
  for (const auto& c : cases) EXPECT_EQ(c.form(c.value), c.shown) << c.comment;
}

// These columns follow other rules than the entry line. Zero is "+ 0.0" from side_line_text but "+
// " from line_form, and a zero money line is blank here where price_form prints 0. leg_line_text
// is six characters wide, which lets it hold a money line times ten: -1400 becomes "-140.0".
TEST(WagerFigures, LinesAndTotalsInTheActionReportsColumns) {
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
  for (const auto& c : cases) EXPECT_EQ(c.form(c.value), c.shown) << c.comment;
}

// Holds finished text instead of a function pointer, because these formatters also take a column
// width; each call runs while the table is being built.
struct FigureCase {
  std::string shown, expected;
  const char* comment;
};

// The second argument is the width of the result, filled with spaces on the left. A line keeps its
// sign just before two digit places, so 35 in six columns is " + 3.5" and 5 in five columns is "+
// 0.5". A zero figure prints its digits here, whether line, total or price.
TEST(WagerFigures, LinesTotalsAndPricesOnReviewsScreens) {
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
}  // namespace tb
