/*
 * Writes one- or two-part messages on the message row; the waiting form also takes one character
 * and clears the row.
 */
#include "common/screen/message.h"

#include "common/screen/screen_conventions.h"

namespace tb {

void prompt(Terminal& terminal, const MessagePart& part) {
  terminal.put(kMessageRow, part.col, part.text, part.emphasis);
}

void show(Terminal& terminal, const Message& message) {
  // Clearing first keeps a longer earlier message from showing through.
  clear_message(terminal);
  prompt(terminal, message.first);
  if (!message.second.text.empty()) prompt(terminal, message.second);
}

void show_and_wait(Terminal& terminal, const Message& message) {
  show(terminal, message);
  wait_for_answer(terminal, message.answer_col);
}

}  // namespace tb
