// The warning after every written straight bet or total and every confirmed parlay or
// teaser leg: the stakes on the two sides of the game, read as they are on file now with
// what the wager in hand adds to them (a parlay's confirmed legs' shares), compared with the
// sport's imbalance amount. Layoff accounts never see it; the warning
// changes nothing.
#pragma once

#include "wagers/entry_session.h"
#include "wagers/wager_writer.h"

namespace tb::wagers {

enum class ActionCompared {
  kLine,          // the action at each team's current line (baseball: current money line)
  kOverAndUnder,  // over against under at each team's current total, both teams together
};

// `sport` and `team_no`: the team just counted; `wager_sport`: the wager's own sport (its first
// team's), whose imbalance amounts are the limit for every one of its legs.
void check_imbalance(EntrySession& session, Sport wager_sport, Sport sport, int team_no, ActionCompared compared,
                     const SharesInHand& in_hand);

}  // namespace tb::wagers
