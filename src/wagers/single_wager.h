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
AfterWager after_wager(const EntrySession& session, WriteOutcome outcome);

AfterWager enter_straight_or_total(EntrySession& session, FirstLeg& leg, WagerChoice choice);
AfterWager enter_baseball_straight_or_total(EntrySession& session, FirstLeg& leg, WagerChoice choice);

// The writing of a straight bet or total with what it adds to its team, the messages of a
// wager not taken, the imbalance warning, and the entry rows cleared once they are used up.
AfterWager write_single_wager(EntrySession& session, CustRecord& record, const FirstLeg& leg, const AddToTeam& add,
                              ActionCompared compared);

// The record of a straight bet or total before its kind's fields: key, name, type, stake.
CustRecord single_wager_record(const EntrySession& session, const FirstLeg& leg, std::string_view type,
                               Amount stake);

}  // namespace tb::wagers
