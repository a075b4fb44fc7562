/*
 * Checks partner_line, which derives one team's line from its opponent's, and passes each result
 * on to line_form to see that it also displays as expected. Amounts are tenths of a point or goal.
 */
#include "wagers/line_change.h"

#include <gtest/gtest.h>

#include "common/records/wager_figures.h"

namespace tb::wagers {
namespace {

struct PartnerCase {
  Amount line;
  bool hockey;
  Amount partner;
  const char* shown;  // the partner's line on the entry line
  const char* comment;
};

// The result is the line with its sign turned, and for hockey then moved 5 towards zero: -15
// becomes +15, then +10. A hockey line of 0 must skip that move, or a pick'em would gain half a
// goal.
TEST(PartnerLine, TheOpponentTakesTheOtherSignAndHockeyHalfAGoalLess) {
  const PartnerCase cases[] = {
      {-35, false, +35, "+ 3.5", "football: -3.5 gives +3.5"},
      {+70, false, -70, "- 7.0", "and +7 gives -7"},
      {0, false, 0, "+    ", "a pick'em stays a pick'em"},
      {-15, true, +10, "+ 1.0", "hockey: -1.5 gives +1.0"},
      {+15, true, -10, "- 1.0", "hockey: +1.5 gives -1.0"},
      {+5, true, 0, "+    ", "hockey: +0.5 gives 0, shown with +"},
      {-5, true, 0, "+    ", "hockey: -0.5 gives 0 as well"},
      {0, true, 0, "+    ", "hockey: 0 has no side to move towards"},
      {-105, false, +105, "+10.5", "two digits of points"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(partner_line(c.line, c.hockey), c.partner) << c.comment;
    EXPECT_EQ(line_form(partner_line(c.line, c.hockey)), c.shown) << c.comment;
  }
}

}  // namespace
}  // namespace tb::wagers
