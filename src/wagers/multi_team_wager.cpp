/*
 * Prices a parlay, confirms its legs one at a time and writes the finished wager. confirm_leg must
 * accept each leg before write_multi_team runs, since it is what adds the leg to the wager's
 * teams. Both act on the writer's outcome and show the operator a message for a full counter or a
 * scored game.
 */
#include "wagers/multi_team_wager.h"

#include <algorithm>

#include "common/screen/list_pager.h"
#include "wagers/entry_messages.h"
#include "wagers/six_team_parlay.h"

namespace tb::wagers {

Odds parlay_odds(const SportOdds& odds, int team_count) {
  // Counts past the table use the five-team odds carried on, with a fixed lay and only the take
  // computed.
  if (team_count <= kMostParlayOddsTeams) return odds.parlay_for(team_count);
  Odds five = odds.parlay_for(kMostParlayOddsTeams);
  return {kSixTeamParlayLay,
          six_team_parlay_take(five.lay10, five.take, odds.straight.lay10, odds.straight.take)};
}

WriteOutcome confirm_leg(EntrySession& session, WagerValue& wager, const WagerTeam& leg) {
  WriteOutcome outcome = session.files.writer().can_count(wager, leg);
  if (outcome == WriteOutcome::kActionFull) show_and_wait(session.dialog.terminal, message::kActionTooLarge);
  if (outcome == WriteOutcome::kGameScored) show_and_wait(session.dialog.terminal, message::kGameScored);
  if (outcome != WriteOutcome::kWritten) return outcome;
  // Added only after the count check, so a refused leg leaves the wager unchanged.
  wager.teams.push_back(leg);
  check_imbalance(session, wager, wager.teams.back(), Counted::kInHand);
  return outcome;
}

AfterWager write_multi_team(EntrySession& session, const WagerValue& wager, const FirstLeg& first) {
  EntryDialog& dialog = session.dialog;
  // A wager begun low on the screen puts its last legs below row 14: those rows go too.
  clear_rows(dialog.terminal, kLastEntryRow + 1, std::max(dialog.entry_line, kLastEntryRow));
  clear_entry_rows(dialog.terminal, dialog.date_text);
  draw_caller_form(dialog.terminal, dialog.form);
  // typed_sport adds one before asking, so this is one line above the first leg's.
  dialog.entry_line = kLineBeforeFirstLeg;
  const Written written = session.files.writer().write(wager);
  if (written.outcome == WriteOutcome::kBetsPerTeamFull) show_and_wait(dialog.terminal, message::kMaxBetsPerTeam);
  if (written.outcome == WriteOutcome::kActionFull) show_and_wait(dialog.terminal, message::kActionTooLarge);
  if (written.outcome == WriteOutcome::kGameScored) show_and_wait(dialog.terminal, message::kGameScored);
  // Other outcomes leave the list entry at kNotWritten.
  if (written.outcome == WriteOutcome::kWritten || written.outcome == WriteOutcome::kWrittenTeamMissing)
    dialog.entry_list[first.list_index].seq = written.wager_seq;
  return after_wager(dialog, written.outcome);
}

}  // namespace tb::wagers
