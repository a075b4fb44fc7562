// Parlays and teasers: one record keyed by the first leg, the further legs in its leg
// entries, the stake shared out over the legs' teams (each leg kept in hand in the wager's
// value as it is confirmed), the odds by team count, and the record written with every
// share after the last leg. Baseball parlays keep every leg in the baseball leg table and
// stand on prices and pitchers.
#pragma once

#include "wagers/leg_step.h"
#include "wagers/single_wager.h"
#include "wagers/wager_writer.h"

namespace tb::wagers {

AfterWager enter_parlay_or_teaser(EntrySession& session, FirstLeg& first, WagerChoice choice, int team_count);
AfterWager enter_baseball_parlay(EntrySession& session, FirstLeg& first, int team_count);

// The odds a parlay of `team_count` teams or a teaser at its point type is paid at, from
// the first leg's sport: the control record's parlay entry for 2 to 5 teams, for 6 the
// 5-team odds carried one leg further at the straight odds.
Odds parlay_odds(const SportOdds& odds, int team_count);

// A confirmed leg kept in hand in the wager, then the warning on what is on file and in
// hand. When it could not be counted (kWritten otherwise) the wager is abandoned, with
// nothing of it on file, and the operator is told why.
WriteOutcome confirm_leg(EntrySession& session, WagerValue& wager, const WagerTeam& leg);

// Writes the wager after its last leg with every team in hand, in one unit, and shows why
// if it could not be: nothing of the wager is then on file.
AfterWager write_multi_team(EntrySession& session, const WagerValue& wager, const FirstLeg& first);

}  // namespace tb::wagers
