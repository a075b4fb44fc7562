// Each team of a parlay or teaser carries its share of the stake in its counters: the
// stake divided by the number of teams, the remainder dropped (10 over 4 teams is 2 each).
#pragma once

#include "common/records/number_forms.h"

namespace tb::wagers {

// Truncated toward zero, so a negative stake gives a share of its own sign.
Amount leg_share(Amount stake, int team_count);

}  // namespace tb::wagers
