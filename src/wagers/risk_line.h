// What a wager risks and what it wins ("Risk 110 To Win 100"), read back to the customer at
// the function keys before the wager is written: worked out from the record the writer would
// write, by the payout rules settlement pays by. Wager entry's own screen has no room for it
// (called directly, every row it writes is taken); called from the office menu, whose form
// keeps row 20 free between the message line and the captions of the account line, it stands
// there, and goes when the next wager is chosen.
#pragma once

#include <vector>

#include "common/records/wager_value.h"
#include "wagers/entry_session.h"

namespace tb::wagers {

inline constexpr int kRiskRow = 20;

struct RiskAndWin {
  Amount risk = 0, win = 0;
  friend bool operator==(const RiskAndWin&, const RiskAndWin&) = default;
};

// The wager with the teams typed so far: a baseball parlay rolls over the legs it has, so
// its win grows leg by leg to the whole wager's at the last.
RiskAndWin risk_and_win(const WagerValue& wager);
// A round robin: the sum over its parlays.
RiskAndWin risk_and_win(const std::vector<WagerValue>& parlays);

// Only with the caller's form; called directly the screen is the program's own.
void show_risk_and_win(EntryDialog& dialog, const RiskAndWin& figures);
void show_risk_and_win(EntryDialog& dialog, const WagerValue& wager);
void clear_risk_and_win(EntryDialog& dialog);

}  // namespace tb::wagers
