// Straight bet odds and over/under odds: one pair per sport (baseball has none here), the
// hockey line style shown beside the hockey straight odds. After a change only the
// sport's own row is shown again.
#include "common/screen/screen_conventions.h"
#include "setup/control_records.h"
#include "setup/odds_forms.h"
#include "setup/odds_functions.h"
#include "setup/odds_screen.h"
#include "setup/setup_header.h"

namespace tb::setup {
namespace {

constexpr int kLayCol = 30;
constexpr int kTakeCol = 36;
constexpr int kLineStyleCol = 41;
constexpr int kEntryRow = 22;
constexpr int kEntryLayCol = 31;
constexpr int kEntryTakeCol = 36;

// Display and storing both take their field from here, so the odds shown and the odds changed are
// the same pair.
line::OddsField field_of(StraightOrTotal which) {
  return which == StraightOrTotal::kStraight ? line::straight_odds : line::total_odds;
}

void draw_form(Terminal& t, StraightOrTotal which) {
  // The second title has a blank at each end to make it 17 characters like the first.
  t.put(8, 26, which == StraightOrTotal::kStraight ? "STRAIGHT BET ODDS" : " OVER/UNDER ODDS ", Emphasis::kBright);
  t.put(10, 31, "LAY", Emphasis::kBright);
  t.put(10, 36, "TK", Emphasis::kBright);
  for (const SportRow& r : kStraightRows) t.put(r.row, 26, std::string(r.sport.code_text()) + ".", Emphasis::kBright);
  t.put(21, 31, "LAY", Emphasis::kBright);
  t.put(21, 36, "TK", Emphasis::kBright);
  t.clear_row(kEntryRow);
  t.clear_row(kMessageRow);
}

// The row comes from the sport code inside the record, so the record must already be filled, by a
// read or by a change.
void show_row(Terminal& t, StraightOrTotal which, const LineRecord& control) {
  const Sport sport = Sport::of(control.get(line::sport_code));
  const int row = row_of(kStraightRows, sport);
  show_odds(t, row, kLayCol, kTakeCol, odds_of(control, field_of(which)));
  if (which == StraightOrTotal::kStraight && sport.is_hockey())
    t.put(row, kLineStyleCol, line_style_text(control.get(line::hockey_line_style)));
}

}  // namespace

void straight_odds(SetupCall& call, LineFile& lines, StraightOrTotal which) {
  Terminal& t = call.terminal();
  setup_header(t, call.sched_date);
  draw_form(t, which);
  if (controls_on_file(t, lines, kOddsSports)) {
    LineRecord control;
    for (Sport sport : kOddsSports)
      if (lines.read(control_key(sport), control).is_ok()) show_row(t, which, control);
    for (;;) {
      const Sport sport(select_sport(t));
      if (sport.code() == kExit) break;
      // Row 0 means the sport has no line on this form; the prompt comes again before any odds are
      // asked.
      if (row_of(kStraightRows, sport) == 0) continue;
      const Odds typed = accept_odds(t, kEntryRow, kEntryLayCol, kEntryTakeCol);
      LineRecord changed;
      // The record is copied after the odds are stored in it, so the row can be shown without a
      // second read. The copy is used only when the change succeeded.
      if (change_control(call.platform, "odds", t, lines, sport, [&](LineRecord& record) {
            store_odds(record, field_of(which), typed);
            changed = record;
          }))
        show_row(t, which, changed);
      // Blanks the entry row and the message row for the next sport; it does not clear the screen,
      // so the table stays.
      draw_form(t, which);
    }
  }
}

}  // namespace tb::setup
