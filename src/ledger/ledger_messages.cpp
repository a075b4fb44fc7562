#include "ledger/ledger_messages.h"

#include "common/field_entry.h"
#include "common/screen_conventions.h"

namespace tb {

void prompt(Terminal& terminal, const MessagePart& part) {
  terminal.put(kMessageRow, part.col, part.text, part.emphasis);
}

void show(Terminal& terminal, const LedgerMessage& message) {
  clear_message(terminal);
  prompt(terminal, message.first);
  if (!message.second.text.empty()) prompt(terminal, message.second);
}

char show_and_ask(Terminal& terminal, const LedgerMessage& message) {
  show(terminal, message);
  return accept_answer(terminal, kMessageRow, message.answer_col);
}

void show_and_wait(Terminal& terminal, const LedgerMessage& message) {
  show_and_ask(terminal, message);
  clear_message(terminal);
}

void show_printing(Terminal& terminal) { terminal.put(13, 13, "Printing ... Please Wait", Emphasis::kAlert); }

}  // namespace tb
