// The imbalance amount signal: per sport, the difference between the two sides of a game
// (straight bets, and totals) at which wager entry warns that the action is out of balance.
// Baseball has its amounts too. The table is read once when the function starts; an
// amount typed stands on its sport's row at once, in the table's own form, once written.
#include "common/records/display_edit.h"
#include "common/screen/field_entry.h"
#include "common/screen/screen_conventions.h"
#include "setup/control_records.h"
#include "setup/entry_value.h"
#include "setup/odds_functions.h"
#include "setup/odds_screen.h"
#include "setup/setup_header.h"

namespace tb::setup {
namespace {

constexpr SportRow kImbalanceRows[] = {{Sport('1'), 12}, {Sport('2'), 13}, {Sport('3'), 15}, {Sport('4'), 16},
                                       {Sport('5'), 17}, {kBaseball, 19},  {kHockey, 20}};
constexpr int kStraightCol = 30;
constexpr int kTotalCol = 40;
constexpr int kEntryRow = 22;
constexpr int kStraightEntryCol = 32;
constexpr int kTotalEntryCol = 42;
constexpr int kAmountWidth = 6;
constexpr std::string_view kZeroAmount = "000000";

// 999,999 with a comma only after a shown digit, zero as "0".
std::string amount_text(Amount amount) { return edit_number(amount, {7, true, true}); }

void draw_form(Terminal& t) {
  t.put(8, 29, "SET IMBALANCE AMOUNT", Emphasis::kBright);
  t.put(10, 31, "STRAIGHT", Emphasis::kBright);
  t.put(10, 41, "TOTALS", Emphasis::kBright);
  for (const SportRow& r : kImbalanceRows) t.put(r.row, 26, std::string(r.sport.code_text()) + ".", Emphasis::kBright);
  t.put(21, 31, "AMOUNT", Emphasis::kBright);
  t.put(21, 41, "AMOUNT", Emphasis::kBright);
}

void show_table(Terminal& t, LineFile& lines) {
  LineRecord control;
  for (const SportRow& r : kImbalanceRows) {
    if (!lines.read(control_key(r.sport), control).is_ok()) continue;
    t.put(r.row, kStraightCol, amount_text(control.get(line::straight_imbalance)));
    t.put(r.row, kTotalCol, amount_text(control.get(line::total_imbalance)));
  }
}

// The amount typed over a zero-filled field.
Amount accept_amount(Terminal& t, int entry_col) {
  t.put(kEntryRow, entry_col, kZeroAmount);
  return entry_value(accept_text(t, kEntryRow, entry_col, kAmountWidth, kZeroAmount), kImbalanceEntry);
}

}  // namespace

void imbalance_amounts(SetupCall& call, LineFile& lines) {
  Terminal& t = call.terminal();
  setup_header(t, call.sched_date);
  draw_form(t);
  show_table(t, lines);
  if (controls_on_file(t, lines, kSports)) {
    // The form is drawn again after each change, over the typed fields on the sport rows.
    for (;; draw_form(t)) {
      const Sport sport(select_sport(t));
      if (sport.code() == kExit) break;
      const int row = row_of(kImbalanceRows, sport);
      if (row == 0) continue;
      t.put(kEntryRow, kStraightEntryCol, kZeroAmount);
      t.put(kEntryRow, kTotalEntryCol, kZeroAmount);
      const Amount straight = accept_amount(t, kStraightEntryCol);
      const Amount total = accept_amount(t, kTotalEntryCol);
      const bool written = change_control(call.platform, "limits", t, lines, sport, [&](LineRecord& record) {
        record.set(line::straight_imbalance, straight);
        record.set(line::total_imbalance, total);
      });
      if (written) {
        t.put(row, kStraightCol, amount_text(straight));
        t.put(row, kTotalCol, amount_text(total));
      }
    }
  }
}

}  // namespace tb::setup
