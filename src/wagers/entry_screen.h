// The wager entry screen: the date at row 3, the entry lines of rows 7 to 14 (one per
// leg), the wager choice at row 17, the prompt line (18) and message line (19), the
// account line (22). Wager entry writes only its fields and messages; the headings and
// the legend of the choices belong to whoever calls it.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "common/screen/message.h"
#include "common/screen/terminal.h"

namespace tb::wagers {

inline constexpr int kDateRow = 3;
inline constexpr int kDateCol = 70;
inline constexpr int kFirstEntryRow = 7;
inline constexpr int kLastEntryRow = 14;
inline constexpr int kAccountChosenLine = 6;  // the entry line before the first leg
inline constexpr int kLastEntryLineBeforeReset = 13;
inline constexpr int kChoiceRow = 17;
inline constexpr int kChoiceCol = 71;
inline constexpr int kPromptRow = 18;
inline constexpr int kMessageLine = 19;
inline constexpr int kLineStartCol = 13;  // prompts and messages; the rows are cleared from here
inline constexpr int kAccountRow = 22;

// The fields of an entry line, by column.
namespace entry_col {
inline constexpr int kSport = 3;
inline constexpr int kTeam = 9;
inline constexpr int kName = 16;
inline constexpr int kType = 28;
inline constexpr int kStake = 32;
inline constexpr int kTeamCount = 42;
inline constexpr int kTeaserPoints = 44;
inline constexpr int kMarker = 48;
inline constexpr int kLine = 54;
inline constexpr int kTotal = 62;
}  // namespace entry_col

inline constexpr int kStakeWidth = 8;

// Rows 7 to 14 cleared and the schedule date (YY/MM/DD) drawn again at row 3.
void clear_entry_rows(Terminal& terminal, std::string_view date_text);
// Blanks over columns 13 to 80 of the prompt line or the message line.
void clear_prompt_line(Terminal& terminal);
void clear_message_line(Terminal& terminal);

// A message of the message line: up to three parts, and where a key is waited for.
struct EntryMessage {
  std::array<MessagePart, 3> parts;
  int wait_col = 0;  // 0: nothing is waited for
};
// The message line cleared and the message written.
void show(Terminal& terminal, const EntryMessage& message);
// The message, then any key at its wait column; the key is not used.
void show_and_wait(Terminal& terminal, const EntryMessage& message);
// One part written on the message line beside what stands there (a prompt and its field).
void prompt_at(Terminal& terminal, const MessagePart& part);
// One or more parts written on the prompt line after it is cleared.
void show_prompt(Terminal& terminal, std::span<const MessagePart> parts);

}  // namespace tb::wagers
