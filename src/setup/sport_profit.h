// The profit and loss of one sport as its control record holds it: the amount wagered and
// the amount won or lost per wager type, as settlement has added them up run after run,
// and the sport's totals over all four types. Baseball and hockey take no teasers, but
// whatever their teaser totals hold still counts in their sport totals.
#pragma once

#include <array>

#include "common/records/line_record.h"

namespace tb::setup {

enum class WagerKind { kStraight, kTotal, kParlay, kTeaser };
inline constexpr std::array<WagerKind, 4> kWagerKinds = {WagerKind::kStraight, WagerKind::kTotal,
                                                         WagerKind::kParlay, WagerKind::kTeaser};

struct KindProfit {
  Amount wagered = 0;
  Amount won_lost = 0;
};

struct SportProfit {
  std::array<KindProfit, 4> by_kind{};
  Amount wagered = 0;   // the four amounts wagered
  Amount won_lost = 0;  // the four amounts won or lost

  const KindProfit& of(WagerKind kind) const { return by_kind[int(kind)]; }
};

SportProfit sport_profit(const LineRecord& control);

}  // namespace tb::setup
