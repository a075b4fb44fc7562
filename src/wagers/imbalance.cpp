/*
 * Compares the gap between two stakes with a limit; equal sides return before the limit counts.
 */
#include "wagers/imbalance.h"

namespace tb::wagers {

bool is_imbalanced(Amount one_side, Amount other_side, Amount limit) {
  if (one_side == other_side) return false;
  Amount difference = one_side > other_side ? one_side - other_side : other_side - one_side;
  return difference >= limit;
}

}  // namespace tb::wagers
