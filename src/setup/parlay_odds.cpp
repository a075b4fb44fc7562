// Parlay odds, 2 to 5 teams per sport (baseball has none here). After a change the whole
// table is drawn again from the file.
#include "common/screen/field_entry.h"
#include "common/screen/screen_conventions.h"
#include "setup/control_records.h"
#include "setup/odds_functions.h"
#include "setup/parlay_form.h"
#include "setup/setup_header.h"

namespace tb::setup {
namespace {

void draw_table(SetupCall& call, LineFile& lines) {
  Terminal& t = call.terminal();
  setup_header(t, call.sched_date);
  draw_parlay_form(t, "PARLAY ODDS");
  LineRecord control;
  for (const SportRow& r : kParlayRows) {
    // A sport whose control record cannot be read keeps a blank row, and the others are still
    // shown.
    if (!lines.read(control_key(r.sport), control).is_ok()) continue;
    for (int teams = 2; teams <= 5; ++teams)
      show_odds(t, r.row, lay_col_for(teams), take_col_for(teams), odds_of(control, line::parlay_odds(teams)));
  }
}

}  // namespace

void parlay_odds(SetupCall& call, LineFile& lines) {
  Terminal& t = call.terminal();
  draw_table(call, lines);
  if (controls_on_file(t, lines, kOddsSports)) {
    for (;;) {
      const Sport sport(select_sport(t));
      if (sport.code() == kExit) break;
      const int row = row_of(kParlayRows, sport);
      if (row == 0) continue;
      // The answer is kept before it is checked, so a refused one is offered again on the next
      // pass.
      call.state.parlay_teams = accept_answer(t, kTeamsEntryRow, kTeamsCol, call.state.parlay_teams);
      const int teams = call.state.parlay_teams - '0';
      // The form has columns for 2 to 5 teams only; other answers go back to the sport prompt
      // before any odds are typed.
      if (teams < 2 || teams > 5) continue;
      const Odds typed = accept_odds(t, kTeamsEntryRow, kEntryLayCol, kEntryTakeCol);
      // The pair is fully typed before change_control is called, so the lambda only stores values
      // and never waits for the operator.
      if (change_control(call.platform, "odds", t, lines, sport,
                         [&](LineRecord& record) { store_odds(record, line::parlay_odds(teams), typed); }))
        show_odds(t, row, lay_col_for(teams), take_col_for(teams), typed);
      // Runs whether or not the change succeeded, so the table shows what the file holds.
      draw_table(call, lines);
    }
  }
}

}  // namespace tb::setup
