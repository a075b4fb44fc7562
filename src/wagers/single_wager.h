// Straight bets and totals, one team each: the sides and totals of sports 1 to 5 and 7 with
// their line and total changes and odds overlay, and baseball's money lines, run lines,
// totals and pitcher conditions. Each ends at the function keys with the wager written.
#pragma once

#include "wagers/imbalance_check.h"
#include "wagers/leg_step.h"
#include "wagers/wager_writer.h"

namespace tb::wagers {

// Where entry goes once a wager is done with.
enum class AfterWager {
  kNextChoice,
  kRecap,
  kAccountGone,  // deleted at another terminal meanwhile: the account number is asked again
};

// After a wager written or refused (or a leg that could not be counted): the account step
// when the account is gone, the recap after key 9, else the wager choice.
AfterWager after_wager(const EntryDialog& dialog, WriteOutcome outcome);

AfterWager enter_straight_or_total(EntrySession& session, FirstLeg& leg, WagerChoice choice);
AfterWager enter_baseball_straight_or_total(EntrySession& session, FirstLeg& leg, WagerChoice choice);

// The wager of kind `kind` on the first leg's team, with nothing chosen yet.
WagerValue single_wager(const EntrySession& session, const FirstLeg& leg, WagerKind kind);

// The writing of a straight bet or total with what it adds to its team, the messages of a
// wager not taken, the imbalance warning, and the entry rows cleared once they are used up.
AfterWager write_single_wager(EntrySession& session, const WagerValue& wager, const FirstLeg& leg);

}  // namespace tb::wagers
