/*
 * Checks is_imbalanced with a table of two sides' amounts and a limit. The gap counts the same
 * whichever side leads, and it must be both above zero and at least the limit to warn.
 */
#include "wagers/imbalance.h"

#include <gtest/gtest.h>

namespace tb::wagers {
namespace {

struct ImbalanceCase {
  // The sides are signed: -200 against 300 is a gap of 500, where absolute values would give only
  // 100.
  Amount one_side, other_side, limit;
  bool warns;
  const char* comment;
};

TEST(Imbalance, WarnsWhenTheSidesDifferByTheAmountOrMore) {
  const ImbalanceCase cases[] = {
      {300, 800, 500, true, "a difference of exactly the amount warns"},
      {300, 799, 500, false, "one unit less does not"},
      {800, 300, 500, true, "whichever side is ahead"},
      {300, 1000, 500, true, "more than the amount"},
      {0, 0, 0, false, "equal sides never warn, not even at amount 0"},
      {700, 700, 500, false, "equal sides with stakes on both"},
      {1, 0, 0, true, "amount 0: any unbalanced game warns"},
      {-200, 300, 500, true, "a layoff's negative action counts by its value"},
      {200, 250, 50, true, "totals: 200 + 100 over against 250 under is 50"},
  };
  for (const auto& c : cases) EXPECT_EQ(is_imbalanced(c.one_side, c.other_side, c.limit), c.warns) << c.comment;
}

}  // namespace
}  // namespace tb::wagers
