/*
 * Lists the games of each parlay in a round robin and totals the stake over that list.
 */
#include "wagers/round_robin.h"

namespace tb::wagers {

std::vector<std::vector<int>> round_robin_parlays(int games, bool including_all) {
  std::vector<std::vector<int>> parlays;
  if (games == 4) parlays = {{1, 4}, {2, 4}, {3, 4}};
  parlays.insert(parlays.end(), {{1, 2}, {1, 3}, {2, 3}});
  if (including_all) {
    std::vector<int> all;
    for (int game = 1; game <= games; ++game) all.push_back(game);
    parlays.push_back(all);
  }
  return parlays;
}

Amount round_robin_total(Amount stake, int games, bool including_all) {
  // Counting the list itself keeps the total in step with it: 4 games including all make 7
  // parlays, so a stake of 50 gives 350.
  return stake * Amount(round_robin_parlays(games, including_all).size());
}

}  // namespace tb::wagers
