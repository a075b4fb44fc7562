// What a wager record risks and what it wins, by the payout rule of its kind and the odds,
// prices and legs it carries: settlement pays a graded wager so, and wager entry reads a
// wager back so before it is written.
#pragma once

#include "common/records/wager.h"

namespace tb {

// What a lost wager loses: the amount laid for a straight bet or total (sports other than
// baseball), the stake for every other kind.
Amount risked(WagerKind kind, const CustRecord& wager);

// What a won wager wins: the stake of a straight bet or total, a parlay's or teaser's stake
// at its odds, a baseball wager at its money line, run line or price, a baseball parlay
// rolled over its teams in play. 0 for a kind no rule knows.
Amount won(WagerKind kind, const CustRecord& wager);

}  // namespace tb
