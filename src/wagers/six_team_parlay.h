// The control record carries parlay odds for 2 to 5 teams only. A 6-team parlay is paid
// as the 5-team parlay carried one more leg at the sport's straight odds: it lays 1.0 to
// take the whole part of (1 + TK5/LAY5) x (1 + TKs/LAYs) - 1, at most 99 (5 teams at
// 1.0/20 and straight 11.0/10 give 39 to 1).
#pragma once

#include "common/records/number_forms.h"

namespace tb::wagers {

inline constexpr Amount kSixTeamParlayLay = 10;  // 1.0, in tenths

// LAYs in tenths; blank odds (a LAY of 0) take nothing.
Amount six_team_parlay_take(Amount five_team_lay, Amount five_team_take, Amount straight_lay, Amount straight_take);

}  // namespace tb::wagers
