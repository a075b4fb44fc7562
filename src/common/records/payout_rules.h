// The office's payout rules: how a won or lost wager becomes a won/lost amount in whole
// currency units. Every division truncates toward zero and gives 0 for a divisor of 0;
// only the rolling rule of baseball parlays works in cents and rounds (half up).
// Settlement pays by them, and wager entry tells the operator by the same rules what a
// wager risks and wins before it is written.
#pragma once

#include <vector>

#include "common/records/number_forms.h"

namespace tb {

// Division as the office's arithmetic does it: toward zero, and 0 when the divisor is 0.
constexpr Amount divide_truncated(Amount dividend, Amount divisor) { return divisor == 0 ? 0 : dividend / divisor; }
// The quotient rounded half up on its magnitude (half away from zero).
Amount divide_rounded_half_up(Amount dividend, Amount divisor);

// Lay/take (straight bets and totals): the amount laid to win `stake` at LAY/TK,
// stake / TK truncated to tenths, times LAY truncated to tenths, truncated to units.
Amount lay_take_risk(Amount stake, Amount lay10, Amount take);

// Multi-team (parlays and teasers): stake x TK x 10 / LAY10, on the whole product.
Amount multi_team_win(Amount stake, Amount lay10, Amount take);

// Money line at price P: P of zero or more wins stake x P / 100; a negative P wins
// stake x 100 / |P|. Both on the whole product.
Amount money_line_win(Amount stake, Amount price);

// Run line: 10 won for 11 laid.
Amount run_line_win(Amount stake);

// Rolling (baseball parlays), over the teams in play in order.
struct RollingTeam {
  bool total;    // a total priced by `price` in whole units; a side priced by `price` in tenths
  Amount price;  // side: leg_price (money line x 10, or a run line); total: leg_total_price
};
Amount rolling_win(Amount stake, const std::vector<RollingTeam>& teams);

}  // namespace tb
