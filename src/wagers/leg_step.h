// The first leg of every wager up to its team: the sport typed on the next entry line, the
// checks of the wager kind against it (teaser points asked here), the team number, the
// free sequence digit reserved in the entry list, the layoff caution, and the team read.
#pragma once

#include <optional>

#include "wagers/entry_session.h"

namespace tb::wagers {

struct FirstLeg {
  Sport sport;
  int team_no;
  std::size_t list_index;  // its entry in the entry list
  int point_type = 0;      // a teaser's 1 to 3
  LineRecord team;
};

// Whether the sport has odds to take a wager at: a sport whose control record was missing
// when entry started has none, and the operator is told which record to restore.
bool sport_has_odds(EntrySession& session, Sport sport);

// A team whose game has its final score on file takes no wager: the operator is told as
// soon as the team is typed (and any key waited for), before anything else is asked.
bool game_scored_told(EntrySession& session, const LineRecord& team);

// Nothing when the wager choice is to be asked again (the message was shown).
std::optional<FirstLeg> first_leg_step(EntrySession& session, WagerChoice choice, int team_count);

// The team of a team record as a wager takes it: its sport, number and name; the side, line
// and price are the wager's to fill in.
WagerTeam wager_team(const LineRecord& team);

}  // namespace tb::wagers
