// The fields of an entry line and the menus of the prompt line that every wager kind
// uses: the sport and team number typed, the stake, the team's name, line and total
// shown, the over/under answer and the function keys.
#pragma once

#include <optional>
#include <string_view>

#include "wagers/entry_session.h"
#include "wagers/stake_counters.h"

namespace tb::wagers {

// The sport typed over the sport parameter at column 3 of the entry line; the parameter
// holds what was typed.
Sport accept_sport(EntryDialog& dialog);
int accept_team_no(EntryDialog& dialog);
// The stake, 8 positions, initially zero; a stake over six digits is typed again.
Amount accept_stake(EntryDialog& dialog);

void show_team_name(EntryDialog& dialog, const LineRecord& team);
void show_type(EntryDialog& dialog, std::string_view type);
void show_team_count(EntryDialog& dialog, int row, int team_count);
void show_marker(EntryDialog& dialog, std::string_view marker);
void show_line(EntryDialog& dialog, Amount line);
void show_total(EntryDialog& dialog, Amount total);
void clear_line(EntryDialog& dialog);
void clear_total(EntryDialog& dialog);

// "1=Over 2=Under" until 1 or 2.
Side ask_over_under(EntryDialog& dialog);
// "0=Side 1=Over 2=Under" until 0, 1 or 2.
Side ask_side_over_under(EntryDialog& dialog);

// The function keys on the prompt line and the digit typed; the message line cleared. From
// the menu, what `read_back` risks and wins stands under them.
FunctionKey ask_function_key(EntryDialog& dialog, const WagerValue& read_back);

// "Enter New Line:" and "Enter New Total:" on the message line, and the value typed; one
// beyond its field (a line past 99.9, a total past 999.9) is refused and typed again.
Amount ask_new_line(EntryDialog& dialog);
Amount ask_new_total(EntryDialog& dialog);

}  // namespace tb::wagers
