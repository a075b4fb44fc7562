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
  return team.get(line::slot_total_action(current_total_slot(team) + int(line::kTotalSlots)));
}

}  // namespace

bool warns_of_imbalance(EntryFiles& files, const WagerValue& wager, const WagerTeam& team, Counted counted) {
  if (is_layoff_account(wager.acct_no)) return false;
  const Sport sport = team.sport;
  LineRecord record, partner;
  if (!files.lines.read(line_key(sport, wager.sched_date, team.team_no), record).is_ok()) return false;
  if (!files.lines.read(line_key(sport, wager.sched_date, int(partner_of(team.team_no))), partner).is_ok())
    return false;
  if (counted == Counted::kInHand) {
    // Each team in hand was found to fit when its leg was confirmed.
    (void)add_wager_in_hand(record, wager);
    (void)add_wager_in_hand(partner, wager);
  }
  const SportOdds* odds = files.odds.find(wager.teams.front().sport);
  if (!is_total(wager.kind)) {
    Amount limit = odds ? odds->straight_imbalance : 0;
    return is_imbalanced(line_action(record, sport), line_action(partner, sport), limit);
  }
  Amount limit = odds ? odds->total_imbalance : 0;
  return is_imbalanced(over_action(record, sport) + over_action(partner, sport),
                       under_action(record, sport) + under_action(partner, sport), limit);
}

void check_imbalance(EntrySession& session, const WagerValue& wager, const WagerTeam& team, Counted counted) {
  if (warns_of_imbalance(session.files, wager, team, counted)) show_and_wait(session.dialog.terminal, message::kImbalance);
}

}  // namespace tb::wagers
