// Final-score entry, normal form (sports 1 to 5 and 7): the operator types the odd team
// of a game, then the score of each of its two teams; each score is stored the moment it
// is typed. The baseball form is in baseball_score_entry.cpp.
#include "common/records/display_edit.h"
#include "common/records/team_pairing.h"
#include "common/screen/claim_message.h"
#include "common/screen/field_entry.h"
#include "common/screen/screen_conventions.h"
#include "common/storage/date_claim.h"
#include "ledger/baseball_score_entry.h"
#include "ledger/ledger_messages.h"
#include "ledger/score_screen.h"
#include "ledger/team_records.h"

namespace tb::ledger {
namespace {

constexpr int kTeamCol = 10;
constexpr int kNameCol = 17;
constexpr int kScoreCol = 35;

// Shows the team's stored score and takes the one typed over it; false when the team was
// no longer on file to store it.
bool enter_score(LedgerCall& call, int row, LineRecord& record) {
  Terminal& t = call.terminal();
  t.put(row, kNameCol, record.get(line::team_name));
  Amount score = accept_number(t, row, kScoreCol, 3, record.get(line::final_score));
  record.set(line::final_score, score);
  return store_team(call, record, {line::final_score});
}

// One game from its odd team on, each score stored as it is typed; false when a team of
// it is not on file, or no longer is when its score is stored.
bool enter_game(LedgerCall& call, ListPager& rows, int team) {
  LineRecord record;
  if (!read_team(call, team, record) || !enter_score(call, rows.row(), record)) return false;
  rows.advance();
  if (!read_team(call, team + 1, record)) return false;
  call.terminal().put(rows.row(), kTeamCol, zero_suppressed(team + 1, 3));
  if (!enter_score(call, rows.row(), record)) return false;
  rows.advance(2);
  return true;
}

}  // namespace

void final_score_entry(LedgerCall& call) {
  if (call.baseball()) return baseball_score_entry(call);
  score_screen(call, "ENTER FINAL SCORES");
  Terminal& t = call.terminal();
  // No settlement of the date may grade a game while its scores are being typed.
  const DateClaim claim(call.platform.office, DateWork::kScoreEntry, call.sched_date);
  if (!claim_held_or_told(t, claim)) return;
  ListPager rows(t, kScoreRows);
  int team = 0;
  for (;;) {
    rows.make_room(kGameRows);
    team = int(accept_number(t, rows.row(), kTeamCol, 3, team, false));
    clear_message(t);
    if (team == kEndTeam) return;
    // The operator retypes at once: these two messages take no acknowledgement here.
    if (!is_odd_team(team)) {
      show(t, ledger_message::kOddTeam);
      team = 0;
      continue;
    }
    if (!enter_game(call, rows, team)) {
      show(t, ledger_message::kInvalidTeam);
      team = 0;
      continue;
    }
    team += 2;
  }
}

}  // namespace tb::ledger
