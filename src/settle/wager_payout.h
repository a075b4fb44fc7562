// Which payout rule pays a graded wager, and what it wagered for the per-sport totals.
#pragma once

#include "settle/wager_grading.h"

namespace tb::settle {

struct Payout {
  Amount result = 0;     // result_amount: +won, -lost, 0 for a push or no action
  Amount wagered = 0;    // what enters the wagered totals
  bool counted = false;  // won or lost: the wager enters the per-sport totals
};

// For every verdict but not graded. A baseball parlay whose rolling win comes to 0
// (every team void) is a push.
Payout payout_of(const GradedWager& graded);

}  // namespace tb::settle
