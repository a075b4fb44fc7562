/*
 * Both loops store each answer in the caller's `kept` before testing it, so a refused answer is
 * what the field offers on the next try, and the value returned is also the one kept.
 */
#include "setup/prompts.h"

#include "common/screen/field_entry.h"
#include "common/screen/screen_conventions.h"

namespace tb::setup {

char ask_until(Terminal& terminal, int row, int col, char& kept, std::string_view taken) {
  do kept = accept_answer(terminal, row, col, kept);
  while (taken.find(kept) == std::string_view::npos);
  return kept;
}

char ask_until(Terminal& terminal, const Message& message, char& kept, std::string_view taken) {
  for (;;) {
    show(terminal, message);
    kept = accept_answer(terminal, kMessageRow, message.answer_col, kept);
    if (taken.find(kept) != std::string_view::npos) return kept;
  }
}

}  // namespace tb::setup
