// Baseball wagers may stand on the listed pitchers: action (no condition), both listed
// pitchers, or only the home or the visitor pitcher. A game's visitor is its odd team.
#pragma once

#include "wagers/entry_session.h"

namespace tb::wagers {

enum class PitcherCondition { kAction, kBothListed, kHomeListed, kVisitorListed };

// "0=Action 1=LP 2=LPH 3=LPV" until a condition the wager takes: a total takes action or
// both pitchers only, and 2 or 3 there is refused with "Over/Under Requires Action Bet".
PitcherCondition ask_pitcher_condition(EntrySession& session, bool total);

// The listed pitchers of the team's game, read from both team records.
struct ListedPitchers {
  Amount home = 0, visitor = 0;
};
ListedPitchers listed_pitchers(EntrySession& session, const LineRecord& team);

// The pitcher numbers a wager carries under its condition ("000" where none is one).
ListedPitchers pitchers_required(const ListedPitchers& listed, PitcherCondition condition);

}  // namespace tb::wagers
