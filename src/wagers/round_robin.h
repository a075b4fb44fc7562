// A round robin of 3 or 4 games is every two-team parlay among them, and with "Including
// All" the parlay of all the games as well. The parlays are written in the office's order:
// 3 games (1,2) (1,3) (2,3); 4 games (1,4) (2,4) (3,4) (1,2) (1,3) (2,3); then all of them.
#pragma once

#include <vector>

#include "common/records/number_forms.h"

namespace tb::wagers {

// Each parlay as the numbers (from 1) of its games, its first game first.
std::vector<std::vector<int>> round_robin_parlays(int games, bool including_all);

// What accepting the round robin writes in all: one stake per parlay.
Amount round_robin_total(Amount stake, int games, bool including_all);

}  // namespace tb::wagers
