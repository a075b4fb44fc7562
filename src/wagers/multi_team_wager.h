// Parlays and teasers: one record keyed by the first leg, the further legs in its leg
// entries, the stake shared out over the legs' teams (each share kept in hand as its leg is
// confirmed), the odds by team count, and the record written with every share after the
// last leg. Baseball parlays keep every leg in
// the baseball leg table and stand on prices and pitchers.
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

// The parlay or teaser record as the first leg builds it; the legs are filled in after.
CustRecord multi_team_record(const EntrySession& session, Sport sport, int team_no, int seq,
                             std::string_view name, std::string_view type, Amount stake, int team_count);

// Writes the record after its last leg with every share in hand, in one unit, and shows why
// if it could not be: nothing of the wager is then on file.
AfterWager write_multi_team(EntrySession& session, CustRecord& record, const FirstLeg& first,
                            const SharesInHand& in_hand);

}  // namespace tb::wagers
