/*
 * Reads both teams of a game from file, adds the shares in hand to those copies, and warns on
 * screen when the stakes of the two sides differ by the sport's limit or more. The records are not
 * rewritten here, so the additions last only for the comparison. The helpers pick the counter at
 * each team's current slot, with baseball using its own fields.
 */
#include "wagers/imbalance_check.h"

#include "common/records/team_pairing.h"
#include "wagers/entry_messages.h"
#include "wagers/imbalance.h"
#include "wagers/line_slots.h"

namespace tb::wagers {
namespace {

Amount line_action(const LineRecord& team, Sport sport) {
  if (sport.is_baseball()) return team.get(line::ml_action(current_ml_slot(team)));
  return team.get(line::slot_line_action(current_line_slot(team)));
}

Amount over_action(const LineRecord& team, Sport sport) {
  if (sport.is_baseball()) return team.get(line::bb_over_action(current_bb_total_slot(team)));
  return team.get(line::slot_total_action(current_total_slot(team)));
}

Amount under_action(const LineRecord& team, Sport sport) {
  if (sport.is_baseball()) return team.get(line::bb_under_action(current_bb_total_slot(team)));
  // Unders follow the overs in one run of counters, so slot 2 of 4 reads index 6.
  return team.get(line::slot_total_action(current_total_slot(team) + int(line::kTotalSlots)));
}

}  // namespace

void check_imbalance(EntrySession& session, Sport wager_sport, Sport sport, int team_no, ActionCompared compared,
                     const SharesInHand& in_hand) {
  if (session.layoff()) return;
  const SportOdds* odds = session.odds.find(wager_sport);
  LineRecord team, partner;
  // A team or opponent not on file ends the check without a warning.
  if (!session.lines.read(line_key(sport, session.sched_date, team_no), team).is_ok()) return;
  if (!session.lines.read(line_key(sport, session.sched_date, int(partner_of(team_no))), partner).is_ok()) return;
  // Each share in hand was found to fit when its leg was confirmed.
  (void)add_shares_in_hand(team, in_hand);
  (void)add_shares_in_hand(partner, in_hand);
  bool warn = false;
  if (compared == ActionCompared::kLine) {
    // Without odds the limit is 0, so unequal sides warn.
    Amount limit = odds ? odds->straight_imbalance : 0;
    warn = is_imbalanced(line_action(team, sport), line_action(partner, sport), limit);
  } else {
    Amount limit = odds ? odds->total_imbalance : 0;
    warn = is_imbalanced(over_action(team, sport) + over_action(partner, sport),
                         under_action(team, sport) + under_action(partner, sport), limit);
  }
  if (warn) show_and_wait(session.terminal, message::kImbalance);
}

}  // namespace tb::wagers
