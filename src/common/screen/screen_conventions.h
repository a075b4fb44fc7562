// The screen conventions every program shares: the title line, the sport line with the
// sport being worked on in bright, the rules on rows 6 and 23, the message line on row 24,
// "Enter to Continue" pauses, Y/N answers and the start marker.
#pragma once

#include <string_view>

#include "common/records/sport.h"
#include "common/screen/terminal.h"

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
void sport_line(Terminal& terminal, Sport sport);

// Row 24: cleared, then the message.
void show_message(Terminal& terminal, std::string_view text, Emphasis emphasis = Emphasis::kAlert);
void clear_message(Terminal& terminal);

// One character accepted at (24, col) and ignored, then row 24 cleared: the answer that
// ends every pause and acknowledgement of the message line.
void wait_for_answer(Terminal& terminal, int col);

// "Enter to Continue" in bright on row 24 at `col` (the row cleared from `col` on, so a
// message to its left stays), one character accepted after it and a blank, row 24 cleared.
void enter_to_continue(Terminal& terminal, int col = 1);

// A message on row 24 then a one-character acknowledgement after it and a blank
// ("... Re-Enter"), row 24 cleared.
void acknowledge(Terminal& terminal, std::string_view text, Emphasis emphasis = Emphasis::kAlert);

// Which answers a Y/N question takes.
enum class YesNoCase {
  kEither,     // "Y", "y", "N", "n"
  kUpperOnly,  // only "Y" and "N" (the account-deletion confirmation)
};

// A Y/N question's answer accepted at (row, col), with `shown` in the field, asked again
// until it is one of the answers taken. Returns 'Y' or 'N'.
char ask_yes_no(Terminal& terminal, int row, int col, char shown = ' ', YesNoCase taken = YesNoCase::kEither);

// The start marker: the screen cleared, then 0xFF 0xFF and `tag` written by the teletype at
// row 1, column 1 ("PROCESS/", "WAGERS/", "BETWATCH/").
void start_marker(Terminal& terminal, std::string_view tag);

}  // namespace tb
