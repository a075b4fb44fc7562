// The one-character prompts of setup's forms: asked again until the answer is one of those
// taken. The field shows the answer kept from the last time it was asked, and Enter alone
// keeps it; the answer is kept for the next time.
#pragma once

#include <string_view>

#include "common/screen/message.h"
#include "common/screen/terminal.h"

namespace tb::setup {

char ask_until(Terminal& terminal, int row, int col, char& kept, std::string_view taken);
// The same on row 24 with the message written (the row cleared first) before each answer.
char ask_until(Terminal& terminal, const Message& message, char& kept, std::string_view taken);

}  // namespace tb::setup
