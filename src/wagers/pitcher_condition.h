// The pitcher condition of a baseball wager asked, and the listed pitchers it stands on.
#pragma once

#include "common/records/wager.h"
#include "wagers/entry_session.h"

namespace tb::wagers {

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
