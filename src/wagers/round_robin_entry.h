// The round robin: 3 or 4 games typed on rows 7 onward, each a side, over or under, one
// stake for every parlay, "Including All", the total wagered, and on "1" every two-team
// parlay among the games (and the parlay of all of them) written, each with its shares, in
// a unit of its own. "Max.# Bets/Team" stops it at that parlay; the ones written stay.
#pragma once

#include "wagers/single_wager.h"

namespace tb::wagers {

// The wager choice next, or the account step when the account was deleted meanwhile.
AfterWager enter_round_robin(EntrySession& session);

}  // namespace tb::wagers
