/*
 * Puts up two fixed messages: the end of a list, which then asks for Enter, and the printing
 * notice.
 */
#include "ledger/ledger_messages.h"

#include "common/screen/screen_conventions.h"

namespace tb::ledger {

void display_ended(Terminal& terminal) {
  show(terminal, ledger_message::kDisplayEnded);
  enter_to_continue(terminal, ledger_message::kDisplayEndedPauseCol);
}

void show_printing(Terminal& terminal) { terminal.put(13, 13, "Printing ... Please Wait", Emphasis::kAlert); }

}  // namespace tb::ledger
