/*
 * Writes and clears the prompt line and the message line of wager entry. Both are wiped from
 * column 13 on before new text, which leaves columns 1 to 12 alone; only prompt_at adds to what is
 * there.
 */
#include "wagers/entry_screen.h"

#include <string>

#include "common/screen/field_entry.h"
#include "common/screen/list_pager.h"

namespace tb::wagers {
namespace {

void clear_from_start_col(Terminal& terminal, int row) {
  // Columns count from 1, hence the + 1: 80 - 13 + 1 gives 68 blanks.
  terminal.put(row, kLineStartCol, std::string(kColumns - kLineStartCol + 1, ' '));
}

void put_parts(Terminal& terminal, int row, std::span<const MessagePart> parts) {
  for (const auto& part : parts)
    if (!part.text.empty()) terminal.put(row, part.col, part.text, part.emphasis);
}

}  // namespace

void clear_entry_rows(Terminal& terminal, std::string_view date_text) {
  clear_rows(terminal, kFirstEntryRow, kLastEntryRow);
  terminal.put(kDateRow, kDateCol, date_text);
}

void clear_prompt_line(Terminal& terminal) { clear_from_start_col(terminal, kPromptRow); }
void clear_message_line(Terminal& terminal) { clear_from_start_col(terminal, kMessageLine); }

void show(Terminal& terminal, const EntryMessage& message) {
  clear_message_line(terminal);
  put_parts(terminal, kMessageLine, message.parts);
}

// Meant for messages with a wait column other than 0. The text stays after the key, so the caller
// clears it.
void show_and_wait(Terminal& terminal, const EntryMessage& message) {
  show(terminal, message);
  accept_answer(terminal, kMessageLine, message.wait_col);
}

void prompt_at(Terminal& terminal, const MessagePart& part) {
  terminal.put(kMessageLine, part.col, part.text, part.emphasis);
}

void show_prompt(Terminal& terminal, std::span<const MessagePart> parts) {
  clear_prompt_line(terminal);
  put_parts(terminal, kPromptRow, parts);
}

}  // namespace tb::wagers
