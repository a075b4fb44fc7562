/*
 * Turns a graded wager's verdict into its signed result and the amount that enters the wagered
 * totals.
 */
#include "settle/wager_payout.h"

#include "common/records/risk_and_win.h"

namespace tb::settle {

Payout payout_of(const GradedWager& graded) {
  Payout payout;
  switch (graded.verdict) {
    case Verdict::kWon: {
      Amount win = won(graded.kind, graded.wager);
      // A zero win keeps the default Payout: result 0, wagered 0, not counted, the same as a push.
      bool every_team_void = graded.kind == WagerKind::kBaseballParlay && win == 0;
      if (!every_team_void) payout = {win, risked(graded.kind, graded.wager), true};
      break;
    }
    case Verdict::kLost: {
      Amount wagered = risked(graded.kind, graded.wager);
      payout = {-wagered, wagered, true};
      break;
    }
    case Verdict::kPush:
    case Verdict::kNoAction:
    case Verdict::kNotGraded:
      break;
  }
  return payout;
}

}  // namespace tb::settle
