/*
 * Moves LAY and TK pairs between a control record, the screen and the keyboard. No file is read or
 * written here: the caller reads a record, shows its odds, and stores a typed pair in the record
 * it is changing.
 */
#include "setup/odds_screen.h"

#include "common/screen/field_entry.h"
#include "common/screen/screen_conventions.h"
#include "setup/entry_value.h"
#include "setup/odds_forms.h"

namespace tb::setup {
namespace {

constexpr int kSelectCol = 14;
constexpr std::string_view kZeroLay = "00.0";
constexpr std::string_view kZeroTake = "00";

}  // namespace

int row_of(std::span<const SportRow> rows, Sport sport) {
  for (const SportRow& r : rows)
    if (r.sport == sport) return r.row;
  // No form uses row 0, so a caller can test for it and ask again, as the parlay odds do.
  return 0;
}

char select_sport(Terminal& terminal) {
  clear_message(terminal);
  terminal.put(kMessageRow, 1, "Select Sport", Emphasis::kBright);
  terminal.put(kMessageRow, 17, "(Enter 1-7 or 9)");
  // The field starts at 0 on each call, so the sport of the last pass is not offered again.
  return accept_answer(terminal, kMessageRow, kSelectCol, '0');
}

Odds odds_of(const LineRecord& control, line::OddsField field) {
  return {control.get(field.lay), control.get(field.take)};
}

void store_odds(LineRecord& control, line::OddsField field, Odds odds) {
  control.set(field.lay, odds.lay10);
  control.set(field.take, odds.take);
}

void show_odds(Terminal& terminal, int row, int lay_col, int take_col, Odds odds) {
  terminal.put(row, lay_col, lay_text(odds.lay10));
  terminal.put(row, take_col, take_text(odds.take));
}

Odds accept_odds(Terminal& terminal, int row, int lay_col, int take_col) {
  // Both fields are zeroed before LAY is typed, so an earlier pair's TK does not stand beside the
  // new LAY.
  terminal.put(row, lay_col, kZeroLay);
  terminal.put(row, take_col, kZeroTake);
  Odds odds;
  odds.lay10 = entry_value(accept_text(terminal, row, lay_col, kLayWidth, kZeroLay), kLayEntry);
  odds.take = entry_value(accept_text(terminal, row, take_col, kTakeWidth, kZeroTake), kTakeEntry);
  return odds;
}

}  // namespace tb::setup
