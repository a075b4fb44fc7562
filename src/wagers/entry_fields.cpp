/*
 * Reads and shows the fields of the current entry line, and asks the menus and new values that go
 * with them. Every function works on the EntryDialog it is given: most write at its entry_line, so
 * the caller must advance that before starting a further leg. The sport typed and the function key
 * are also kept in the dialog and offered again the next time. Values too large for their record
 * field are refused here, before a wager holds them.
 */
#include "wagers/entry_fields.h"

#include <string>

#include "common/screen/field_entry.h"
#include "common/records/wager_figures.h"
#include "wagers/entry_messages.h"
#include "wagers/risk_line.h"

namespace tb::wagers {
namespace {

// The screen field is wider than the record's: 1000000 can be typed in its eight positions but is
// refused.
constexpr Amount kMostStake = 999999;  // six digits on file
constexpr int kTeamNoWidth = 3;

int row_of(const EntryDialog& dialog) { return dialog.entry_line; }

// A line is kept as a sign and three digits of tenths (99.9 at most), a total as four digits
// (999.9), in the wager and in the game's slots alike.
constexpr int kLineDigits = int(cust::wager_line.length) - 1;
// Values are in tenths, so 99.9 is 999 and fits a line's three digits, while 100.0 is 1000 and
// fits only a total's four.
constexpr int kTotalDigits = int(cust::wager_total.length);
constexpr int kLineOrTotalWidth = 5;

// Asked again until the value fits its field: a value cut to its low digits would be stored
// as one line and counted as another.
Amount ask_until_it_fits(EntryDialog& dialog, const MessagePart& prompt, int col, int digits,
                         const EntryMessage& too_large) {
  for (;;) {
    // Cleared on every pass, because a refusal leaves its text on this same line.
    clear_message_line(dialog.terminal);
    dialog.terminal.put(kMessageLine, prompt.col, prompt.text, prompt.emphasis);
    Amount value = accept_signed(dialog.terminal, kMessageLine, col, kLineOrTotalWidth, 0, 1);
    if (fits_in_digits(value, digits)) return value;
    show_and_wait(dialog.terminal, too_large);
  }
}

}  // namespace

Sport accept_sport(EntryDialog& dialog) {
  // On an empty parameter substr(0, 1) gives an empty string and does not throw.
  std::string shown = dialog.sport_param.substr(0, 1);
  std::string typed = accept_text(dialog.terminal, row_of(dialog), entry_col::kSport, 1, shown);
  // Stored before the return, since dialog.sport() reads the parameter. It is a reference to the
  // caller's string, so the caller sees the change too.
  dialog.sport_param = typed.substr(0, 1);
  return dialog.sport();
}

int accept_team_no(EntryDialog& dialog) {
  return int(accept_number(dialog.terminal, row_of(dialog), entry_col::kTeam, kTeamNoWidth, 0, false));
}

Amount accept_stake(EntryDialog& dialog) {
  for (;;) {
    Amount stake = accept_number(dialog.terminal, row_of(dialog), entry_col::kStake, kStakeWidth, 0);
    // Only the upper limit is checked: a stake of zero is returned as typed.
    if (stake <= kMostStake) return stake;
    show_and_wait(dialog.terminal, message::kStakeTooLarge);
    clear_message_line(dialog.terminal);
  }
}

void show_team_name(EntryDialog& dialog, const LineRecord& team) {
  dialog.terminal.put(row_of(dialog), entry_col::kName, team.get(line::team_name));
}

void show_type(EntryDialog& dialog, std::string_view type) {
  dialog.terminal.put(row_of(dialog), entry_col::kType, type);
}

// The row is the caller's choice here, not the current entry line.
void show_team_count(EntryDialog& dialog, int row, int team_count) {
  dialog.terminal.put(row, entry_col::kTeamCount, std::to_string(team_count));
}

void show_marker(EntryDialog& dialog, std::string_view marker) {
  std::string two(marker);
  // Always two characters, so a short marker wipes out the second character of a longer one before
  // it.
  two.resize(2, ' ');
  dialog.terminal.put(row_of(dialog), entry_col::kMarker, two);
}

void show_line(EntryDialog& dialog, Amount line) {
  dialog.terminal.put(row_of(dialog), entry_col::kLine, line_form(line));
}

void show_total(EntryDialog& dialog, Amount total) {
  dialog.terminal.put(row_of(dialog), entry_col::kTotal, total_form(total));
}

// Five blanks cover the full width that line_form and total_form write.
void clear_line(EntryDialog& dialog) { dialog.terminal.put(row_of(dialog), entry_col::kLine, "     "); }
void clear_total(EntryDialog& dialog) { dialog.terminal.put(row_of(dialog), entry_col::kTotal, "     "); }

Side ask_over_under(EntryDialog& dialog) {
  for (;;) {
    show_prompt(dialog.terminal, menu::kOverUnder);
    char answer = accept_answer(dialog.terminal, kPromptRow, menu::kOverUnderCol);
    if (answer == '1') return Side::kOver;
    if (answer == '2') return Side::kUnder;
  }
}

Side ask_side_over_under(EntryDialog& dialog) {
  for (;;) {
    show_prompt(dialog.terminal, menu::kSideOverUnder);
    char answer = accept_answer(dialog.terminal, kPromptRow, menu::kSideOverUnderCol);
    if (answer == '0') return Side::kSide;
    if (answer == '1') return Side::kOver;
    if (answer == '2') return Side::kUnder;
  }
}

// Offers the key typed last as the initial value, so after a 7 the next leg starts with 7. A digit
// without an enumerator, such as 3, is still a valid FunctionKey because the enum is based on int;
// the caller must decide what it means.
FunctionKey ask_function_key(EntryDialog& dialog, const WagerValue& read_back) {
  // The menu comes first because the risk and win figures are to stand under it.
  show_prompt(dialog.terminal, menu::kFunctionKeys);
  show_risk_and_win(dialog, read_back);
  dialog.function_key = FunctionKey(
      accept_number(dialog.terminal, kPromptRow, menu::kFunctionKeysCol, 1, Amount(dialog.function_key)));
  clear_message_line(dialog.terminal);
  return dialog.function_key;
}

Amount ask_new_line(EntryDialog& dialog) {
  return ask_until_it_fits(dialog, ask::kNewLine, ask::kNewLineCol, kLineDigits, message::kLineTooLarge);
}

Amount ask_new_total(EntryDialog& dialog) {
  Amount total = ask_until_it_fits(dialog, ask::kNewTotal, ask::kNewTotalCol, kTotalDigits, message::kTotalTooLarge);
  // A total has no sign on file, so -45.5 typed (-455) is returned as 455.
  return total < 0 ? -total : total;
}

}  // namespace tb::wagers
