#include "ledger/ledger_messages.h"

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

void show_and_wait(Terminal& terminal, const LedgerMessage& message) {
  show(terminal, message);
  wait_for_answer(terminal, message.answer_col);
}

void display_ended(Terminal& terminal) {
  show(terminal, ledger_message::kDisplayEnded);
  enter_to_continue(terminal, ledger_message::kDisplayEndedPauseCol);
}

void show_printing(Terminal& terminal) { terminal.put(13, 13, "Printing ... Please Wait", Emphasis::kAlert); }

}  // namespace tb
