// Final-score entry, baseball form (sport 6): for each team the listed pitcher is shown,
// the operator types the score and the pitcher who started, and the starting pitcher
// replaces the listed one on the team's record.
#include "ledger/baseball_score_entry.h"

#include "common/records/display_edit.h"
#include "common/records/team_pairing.h"
#include "common/screen/claim_message.h"
#include "common/screen/field_entry.h"
#include "common/screen/screen_conventions.h"
#include "common/storage/date_claim.h"
#include "ledger/ledger_messages.h"
#include "ledger/score_screen.h"
#include "ledger/team_records.h"

namespace tb::ledger {
namespace {

constexpr int kTeamCol = 2;
constexpr int kNameCol = 7;
constexpr int kListedCol = 18;
constexpr int kListedNameCol = 24;
constexpr int kScoreCol = 45;
constexpr int kStartingCol = 50;
constexpr int kStartingNameCol = 55;

// One team's row: name and listed pitcher shown, score and starting pitcher typed, stored;
// false when the team was no longer on file to store them.
bool enter_team(LedgerCall& call, int row, LineRecord& record) {
  Terminal& t = call.terminal();
  const int listed = int(record.get(line::pitcher_no));
  t.put(row, kNameCol, record.get(line::team_name));
  t.put(row, kListedCol, blank_when_zero(listed, 3));
  t.put(row, kListedNameCol, pitcher_name(call, listed));
  // The score field starts at 00 for every team: a second entry of a game types both anew.
  Amount score = accept_number(t, row, kScoreCol, 2, 0);

  t.put(row, kStartingNameCol, std::string(10, ' '));
  const int starting = int(accept_number(t, row, kStartingCol, 3, 0, false));
  t.put(row, kStartingNameCol, pitcher_name(call, starting));

  record.set(line::baseball_score, score);
  record.set(line::pitcher_no, starting);
  return store_team(call, record, {line::baseball_score, line::pitcher_no});
}

// The two teams of the game from its odd team on; false when a team of it is not on file,
// or no longer is when what was typed for it is stored.
bool enter_teams(LedgerCall& call, ListPager& rows, int team) {
  LineRecord record;
  if (!read_team(call, team, record) || !enter_team(call, rows.row(), record)) return false;
  rows.advance();
  if (!read_team(call, team + 1, record)) return false;
  call.terminal().put(rows.row(), kTeamCol, zero_suppressed(team + 1, 3));
  if (!enter_team(call, rows.row(), record)) return false;
  rows.advance(2);
  return true;
}

// One game from its odd team on; false when the operator ends the function.
bool enter_game(LedgerCall& call, ListPager& rows) {
  Terminal& t = call.terminal();
  int team = int(accept_number(t, rows.row(), kTeamCol, 3, 0, false));
  clear_message(t);
  if (team == kEndTeam) return false;
  if (!is_odd_team(team)) show(t, ledger_message::kOddTeam);
  else if (!enter_teams(call, rows, team)) show(t, ledger_message::kInvalidTeam);
  return true;
}

}  // namespace

void baseball_score_entry(LedgerCall& call) {
  score_screen(call, "ENTER FINAL SCORES");
  Terminal& t = call.terminal();
  // No settlement of the date may grade a game while its scores are being typed.
  const DateClaim claim(call.platform.office, DateWork::kScoreEntry, call.sched_date);
  if (!claim_held_or_told(t, claim)) return;
  ListPager rows(t, kScoreRows, [&] {
    enter_to_continue(t);
    score_headings(call);
  });
  for (;;) {
    rows.make_room(kGameRows);
    if (!enter_game(call, rows)) return;
  }
}

}  // namespace tb::ledger
