// Messages of the message line (row 24): text parts with their columns and emphases, and
// where a one-character answer is taken. Every message clears row 24 first; an answered
// message clears it again once the operator has answered. Each program keeps its own
// texts as constants of these types.
#pragma once

#include <string_view>

#include "common/screen/terminal.h"

namespace tb {

struct MessagePart {
  int col;
  std::string_view text;
  Emphasis emphasis;
};

struct Message {
  MessagePart first;
  MessagePart second;  // empty text: a message of one part
  int answer_col;      // 0: the message takes no answer
};

// Row 24 cleared, the message written; nothing is waited for.
void show(Terminal& terminal, const Message& message);
// The message, then one character at its answer column (ignored); row 24 cleared after.
void show_and_wait(Terminal& terminal, const Message& message);
// One prompt part written on row 24 beside what stands there.
void prompt(Terminal& terminal, const MessagePart& part);

}  // namespace tb
