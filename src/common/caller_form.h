// The caller's form: texts around a program's fields that belong to its caller, not to the
// program (the prompts beside the answers of `settle`, the way out of a function). The caller
// hands them to the terminal before the call; the terminal keeps them on the screen through
// every clear the program makes. They stand only where the program writes nothing, so the
// program's own screen is the same with them or without.
#pragma once

#include <string_view>
#include <vector>

#include "common/screen.h"

namespace tb {

struct FormText {
  int row, col;
  std::string_view text;
  Emphasis emphasis = Emphasis::kNormal;
};

using CallerForm = std::vector<FormText>;

}  // namespace tb
