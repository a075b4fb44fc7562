/*
 * Checks price_for_side against a table: the posted side keeps its price, and the other side gets
 * the posted price negated less 20, so -130 becomes 130 - 20 = +110.
 */
#include "wagers/total_price.h"

#include <gtest/gtest.h>

namespace tb::wagers {
namespace {

struct PriceCase {
  Amount posted;
  int posted_side, chosen_side;
  Amount taken;
  const char* comment;
};

TEST(TotalPrice, TheOtherSideCostsTwentyCents) {
  // A posted -110 is the exception: the subtraction would give +90, yet both sides stay at -110.
  const PriceCase cases[] = {
      {-110, 1, 1, -110, "-110 over taken over"},
      {-110, 1, 2, -110, "-110 is kept on the other side too"},
      {-130, 1, 2, +110, "-130 over gives +110 under"},
      {-130, 1, 1, -130, "the posted side keeps its price"},
      {+120, 2, 1, -140, "+120 under gives -140 over"},
      {+120, 2, 2, +120, "the posted side, under"},
      {-120, 2, 1, +100, "-120 under gives +100 over"},
      {-20, 1, 2, 0, "a zero result is a plain zero"},
      {-105, 1, 2, +85, "a price near even"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(price_for_side(c.posted, c.posted_side, c.chosen_side), c.taken) << c.comment;
}

}  // namespace
}  // namespace tb::wagers
