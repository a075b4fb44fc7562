// What a wager adds to the team it backs: the handle of its kind and the action at the
// line, total or price it was taken at. A layoff account's straight stake is the office's
// own risk laid off, so it comes off the action at the line (its totals count like any
// other). Each team of a parlay or teaser adds its share of the stake, not the stake.
//
// The action is counted at the line or total the operator took the wager at (`at`), in the
// slot holding it, even when another terminal has moved the game since.
//
// Every function tells whether each counter it changed still holds its sum: a sum too
// large for its field would lose its high digits, and the office's action must never
// wrap, so such a wager is not taken. Nor is one whose line has no slot left to count in.
#pragma once

#include "common/records/line_record.h"
#include "common/records/wager.h"

namespace tb::wagers {

[[nodiscard]] bool add_straight_stake(LineRecord& team, Amount stake, bool layoff, Amount at);
[[nodiscard]] bool add_total_stake(LineRecord& team, Amount stake, Side side, Amount at);
[[nodiscard]] bool add_baseball_side_stake(LineRecord& team, Amount stake, bool layoff);
[[nodiscard]] bool add_baseball_total_stake(LineRecord& team, Amount stake, Side side);

// One team of a parlay (or of a round robin's parlay) at its side, over or under.
[[nodiscard]] bool add_parlay_share(LineRecord& team, Amount share, Side side, Amount at);
// One team of a teaser: always a side.
[[nodiscard]] bool add_teaser_share(LineRecord& team, Amount share, Amount at);
// One team of a baseball parlay: always a side at the current money line.
[[nodiscard]] bool add_baseball_parlay_share(LineRecord& team, Amount share);

}  // namespace tb::wagers
