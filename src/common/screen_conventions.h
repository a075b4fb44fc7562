// The screen conventions every program shares: the title line, the sport line with the
// sport being worked on in bright, the rules on rows 6 and 23, the message line on row 24,
// "Enter to Continue" pauses and Y/N answers.
#pragma once

#include <string_view>

#include "common/terminal.h"

namespace tb {

inline constexpr int kTitleRow = 2;
inline constexpr int kSportRow = 4;
inline constexpr int kMessageRow = 24;

// Clears the screen, writes "TALLYBOOK", the function title (a 23-character field at
// column 24), the date caption at column 52 and the date at `date_col` (67, or 65 after
// "TODAYS DATE"), and the rules on rows 6 and 23.
void title_line(Terminal& terminal, std::string_view title, std::string_view caption,
                std::string_view edited_date, int date_col = 67);

// The sport line of row 4 in normal, then the sport's own name over it in bright.
void sport_line(Terminal& terminal, char sport);
// The highlighted name of a sport ("NCAA FOOTBALL"), and its printed name ("NCAA FBALL").
std::string_view sport_name(char sport);
std::string_view printed_sport_name(char sport);

// Row 24: cleared, then the message.
void show_message(Terminal& terminal, std::string_view text, Emphasis emphasis = Emphasis::kAlert);
void clear_message(Terminal& terminal);

// "Enter to Continue" on row 24 (at `col`), one character accepted right after it and
// ignored, row 24 cleared.
void enter_to_continue(Terminal& terminal, int col = 1);

// A message then a one-character acknowledgement at the column after it ("... Re-Enter").
void acknowledge(Terminal& terminal, std::string_view text, Emphasis emphasis = Emphasis::kAlert);

}  // namespace tb
