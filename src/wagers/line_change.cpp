/*
 * Negates the line, then for hockey moves a nonzero result five tenths toward zero.
 */
#include "wagers/line_change.h"

namespace tb::wagers {

namespace {
constexpr Amount kHalfPoint = 5;  // tenths
}

Amount partner_line(Amount line, bool hockey) {
  Amount partner = -line;
  if (!hockey) return partner;
  // A hockey line of -5 gives 5 - 5, so 0.
  if (partner > 0) return partner - kHalfPoint;
  if (partner < 0) return partner + kHalfPoint;
  return 0;
}

}  // namespace tb::wagers
