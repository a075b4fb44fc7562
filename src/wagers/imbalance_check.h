// The warning after every written straight bet or total and every confirmed parlay or
// teaser leg: the stakes on the two sides of the game, read as they are on file now with
// what the wager in hand adds to them (a parlay's confirmed legs), compared with the
// imbalance amount of the wager's sport (its first team's, for every leg). A total compares
// over against under at both teams' current totals; every other wager and every leg compares
// the action at each team's current line (baseball: current money line). Layoff accounts
// never see it; the warning changes nothing.
#pragma once

#include "wagers/entry_session.h"

namespace tb::wagers {

// Where the wager's own stakes are when its game is compared.
enum class Counted {
  kOnFile,  // a straight bet or total just written
  kInHand,  // a parlay's or teaser's confirmed legs, each team of the value added to what is on file
};

// Whether the game of `team` (a team of `wager`) is to be warned of. Reads, writes nothing.
bool warns_of_imbalance(EntryFiles& files, const WagerValue& wager, const WagerTeam& team, Counted counted);

// The warning on the message line when it is due.
void check_imbalance(EntrySession& session, const WagerValue& wager, const WagerTeam& team, Counted counted);

}  // namespace tb::wagers
