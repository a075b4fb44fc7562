// Score verification ("07" "D"): from the game the operator names, the scores of the
// schedule date are listed two teams a game, page by page, to check them before the
// settlement grades against them.
#include "common/records/display_edit.h"
#include "common/screen/field_entry.h"
#include "common/screen/screen_conventions.h"
#include "ledger/ledger_messages.h"
#include "ledger/score_screen.h"
#include "ledger/team_records.h"

namespace tb::ledger {
namespace {

void show_team(LedgerCall& call, int row, const LineRecord& record) {
  Terminal& t = call.terminal();
  const std::string team = zero_suppressed(record.get(line::team_no), 3);
  if (call.baseball()) {
    const int pitcher = int(record.get(line::pitcher_no));
    t.put(row, 2, team);
    t.put(row, 7, record.get(line::team_name));
    t.put(row, 45, zero_suppressed(record.get(line::baseball_score), 2));
    t.put(row, 50, blank_when_zero(pitcher, 3));
    t.put(row, 55, pitcher_name(call, pitcher));
  } else {
    t.put(row, 10, team);
    t.put(row, 17, record.get(line::team_name));
    t.put(row, 35, zero_suppressed(record.get(line::final_score), 3));
  }
}

// The next record in key order while it is one of the schedule date asked for.
bool next_team(LedgerCall& call, LineRecord& record) {
  return call.line_file.read_next(record).is_ok() && of_working_date(call, record);
}

// The list from the positioned game to the last one of the date.
void list_scores(LedgerCall& call) {
  Terminal& t = call.terminal();
  ListPager rows(t, kScoreRows, [&] { show_and_wait(t, ledger_message::kCheckForAccuracy); });
  LineRecord record;
  for (;;) {
    if (!next_team(call, record)) break;
    show_team(call, rows.row(), record);
    rows.advance();
    if (!next_team(call, record)) break;
    show_team(call, rows.row(), record);
    rows.advance(2);
    rows.make_room(kGameRows);
  }
  display_ended(t);
}

}  // namespace

void score_verification(LedgerCall& call) {
  Terminal& t = call.terminal();
  for (;;) {
    score_screen(call, "VERIFY ENTERED SCORES");
    clear_message(t);
    int team = 0;
    const FirstGameAnswer answer = ask_first_game(call, team);
    if (answer == FirstGameAnswer::kEnd) return;
    if (answer == FirstGameAnswer::kAgain) continue;
    if (!call.line_file.start(line_key(call.sport, call.sched_date, team)).is_ok()) {
      show_and_wait(t, ledger_message::kInvalidTeam);
      continue;
    }
    return list_scores(call);
  }
}

}  // namespace tb::ledger
