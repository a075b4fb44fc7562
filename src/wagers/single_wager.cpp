/*
 * Starts a one-team wager, writes it, and decides where entry goes next. The outcome of the write
 * drives the rest: a written wager gets its sequence number into the entry list, a refused one
 * shows its message, and after_wager() turns the outcome and the last function key into the next
 * step.
 */
#include "wagers/single_wager.h"

#include "wagers/entry_messages.h"

namespace tb::wagers {

WagerValue single_wager(const EntrySession& session, const FirstLeg& leg, WagerKind kind) {
  WagerValue wager = session.files.new_wager(kind);
  wager.teams.push_back(wager_team(leg.team));
  return wager;
}

AfterWager after_wager(const EntryDialog& dialog, WriteOutcome outcome) {
  // Tested before the function key, because a recap needs the account to still be there.
  if (outcome == WriteOutcome::kAccountGone) return AfterWager::kAccountGone;
  return dialog.function_key == FunctionKey::kRecapAndExit ? AfterWager::kRecap : AfterWager::kNextChoice;
}

AfterWager write_single_wager(EntrySession& session, const WagerValue& wager, const FirstLeg& leg) {
  EntryDialog& dialog = session.dialog;
  const Written written = session.files.writer().write(wager);
  switch (written.outcome) {
    case WriteOutcome::kWritten:
      // Fills in the entry the leg already holds in the list; a refused wager leaves that entry
      // untouched, and the recap passes over it.
      dialog.entry_list[leg.list_index].seq = written.wager_seq;
      check_imbalance(session, wager, wager.teams.front(), Counted::kOnFile);
      break;
    case WriteOutcome::kWrittenTeamMissing: dialog.entry_list[leg.list_index].seq = written.wager_seq; break;
    case WriteOutcome::kBetsPerTeamFull: show_and_wait(dialog.terminal, message::kMaxBetsPerTeam); break;
    case WriteOutcome::kActionFull: show_and_wait(dialog.terminal, message::kActionTooLarge); break;
    case WriteOutcome::kGameScored: show_and_wait(dialog.terminal, message::kGameScored); break;
    case WriteOutcome::kAccountGone: break;
  }
  // The row counter and the screen are reset together, after refused wagers too, so the next leg
  // starts on an empty first row.
  if (dialog.entry_line > kLastEntryLineBeforeReset) {
    dialog.entry_line = kLineBeforeFirstLeg;
    clear_message_line(dialog.terminal);
    clear_entry_rows(dialog.terminal, dialog.date_text);
  }
  return after_wager(dialog, written.outcome);
}

}  // namespace tb::wagers
