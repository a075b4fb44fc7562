/*
 * Builds the screen the score functions start from and asks for the first game. The date dialog's
 * answer is stored in call.sched_date before anything else is drawn, so record keys built from the
 * call afterwards use the typed date.
 */
#include "ledger/score_screen.h"

#include "common/records/display_edit.h"
#include "common/records/team_pairing.h"
#include "common/screen/caller_form.h"
#include "common/screen/date_dialog.h"
#include "common/screen/field_entry.h"
#include "common/screen/screen_conventions.h"
#include "ledger/ledger_messages.h"

namespace tb::ledger {

void score_title(LedgerCall& call, std::string_view title) {
  title_line(call.terminal(), title, "Schedule Date", edited_date(call.sched_date));
  sport_line(call.terminal(), call.sport);
  draw_caller_form(call.terminal(), call.platform.form);  // the way out, from the menu
}

void score_headings(LedgerCall& call) {
  Terminal& t = call.terminal();
  t.clear_row(7);
  if (call.baseball()) {
    t.put(4, 57, "BASEBALL", Emphasis::kBright);
    t.put(6, 18, "LISTED PITCHER");
    t.put(6, 50, "STARTING PITCHER");
    t.put(7, 1, "GM #");
    t.put(7, 7, "TEAM NAME");
    t.put(7, 18, "No.");
    t.put(7, 24, "NAME");
    t.put(7, 43, "SCORE");
    t.put(7, 50, "No.");
    t.put(7, 55, "NAME");
  } else {
    t.put(7, 9, "GAME #");
    t.put(7, 17, "TEAM NAME");
    t.put(7, 33, "SCORE");
  }
}

void score_screen(LedgerCall& call, std::string_view title) {
  score_title(call, title);
  // The dialog starts from the call's current date. When verification comes back here after a
  // wrong team number, that is the date typed last time.
  call.sched_date = schedule_date_dialog(call.terminal(), DateDialog::kLedger, call.sched_date);
  // The heading shows the date the function works on, the typed one included.
  call.terminal().put(kTitleRow, 67, edited_date(call.sched_date));
  score_headings(call);
  clear_rows(call.terminal(), kScoreRows.first, kScoreRows.cleared);
}

FirstGameAnswer ask_first_game(LedgerCall& call, int& team) {
  Terminal& t = call.terminal();
  prompt(t, ledger_message::kFirstGame);
  team = int(accept_number(t, kMessageRow, ledger_message::kFirstNumberCol, 3, 0, false));
  // 999 is itself odd, so the end value has to be tested before the odd test. A 7 gives kTeam, an
  // 8 gives kAgain.
  if (team == kEndTeam) return FirstGameAnswer::kEnd;
  if (is_odd_team(team)) return FirstGameAnswer::kTeam;
  show_and_wait(t, ledger_message::kOddTeam);
  return FirstGameAnswer::kAgain;
}

}  // namespace tb::ledger
