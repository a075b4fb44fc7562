// The form a caller may lay around a program's fields: captions at places the program
// never writes, so that an operator who comes from the office menu sees what each field
// means. The program draws it whenever its own screen is set up (never during the date
// dialog); a program called directly has no form and keeps exactly its own screen. What
// only the program can tell, read from the files or typed in its dialog (what a wager
// deletion would take, the date a report prints), it writes itself beside the form, and
// only when it has one.
#pragma once

#include <span>
#include <string_view>

#include "common/screen/terminal.h"

namespace tb {

struct FormText {
  int row, col;
  std::string_view text;
  Emphasis emphasis = Emphasis::kNormal;
};

using CallerForm = std::span<const FormText>;

inline void draw_caller_form(Terminal& terminal, const CallerForm* form) {
  if (!form) return;
  for (const FormText& text : *form) terminal.put(text.row, text.col, text.text, text.emphasis);
}

}  // namespace tb
