/*
 * Gives the price a bettor pays on either side of a baseball total from the one price posted for
 * one side.
 */
#include "wagers/total_price.h"

namespace tb::wagers {

namespace {
constexpr Amount kEvenPrice = -110;
constexpr Amount kTwentyCents = 20;
}  // namespace

Amount price_for_side(Amount posted_price, int posted_side, int chosen_side) {
  if (posted_price == kEvenPrice || chosen_side == posted_side) return posted_price;
  // A posted 0 skips this branch and comes back as -20.
  if (posted_price < 0) return -posted_price - kTwentyCents;
  return -(posted_price + kTwentyCents);
}

}  // namespace tb::wagers
