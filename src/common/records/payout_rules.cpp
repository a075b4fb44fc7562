#include "common/records/payout_rules.h"

#include <cstdlib>

namespace tb {
namespace {

// One increment of the rolling value (in cents): the product truncated to the cent, then
// the quotient rounded to the cent.
Amount rolling_increment(Amount cents, const RollingTeam& team) {
  if (!team.total) {
    Amount p10 = team.price;                                  // tenths
    if (p10 >= 500) return divide_rounded_half_up(cents * p10 / 10, 100);
    if (p10 <= -500) return divide_rounded_half_up(cents * 100, std::abs(p10) / 10);
    return divide_rounded_half_up(cents * 10, 11);
  }
  Amount q = team.price;
  if (q > 0) return divide_rounded_half_up(cents * q, 100);
  if (q <= -50) return divide_rounded_half_up(cents * 100, -q);
  if (q < 0) return divide_rounded_half_up(cents * 10, 11);
  return 0;
}

}  // namespace

Amount divide_rounded_half_up(Amount dividend, Amount divisor) {
  if (divisor == 0) return 0;
  Amount magnitude = (std::abs(dividend) * 2 + std::abs(divisor)) / (std::abs(divisor) * 2);
  return (dividend < 0) != (divisor < 0) ? -magnitude : magnitude;
}

Amount lay_take_risk(Amount stake, Amount lay10, Amount take) {
  Amount tenths_per_take = divide_truncated(stake * 10, take);
  return divide_truncated(tenths_per_take * lay10, 100);
}

// The whole product of stake and odds takes part: a payout is never cut to a working
// field. A result that the wager's won/lost field cannot hold refuses the run instead.
Amount multi_team_win(Amount stake, Amount lay10, Amount take) { return divide_truncated(stake * take * 10, lay10); }

Amount money_line_win(Amount stake, Amount price) {
  if (price >= 0) return divide_truncated(stake * price, 100);
  return divide_truncated(stake * 100, -price);
}

Amount run_line_win(Amount stake) { return divide_truncated(stake * 10, 11); }

Amount rolling_win(Amount stake, const std::vector<RollingTeam>& teams) {
  Amount cents = stake * 100;
  for (const RollingTeam& team : teams) cents += rolling_increment(cents, team);
  return divide_rounded_half_up(cents - stake * 100, 100);
}

}  // namespace tb
