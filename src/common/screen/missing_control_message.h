// What the operator is told of a sport control record that the office lacks.
#pragma once

#include <string>

#include "common/screen/terminal.h"

namespace tb {

// "Control Record 3000000000 Missing ...", waiting for one character.
void show_missing_control(Terminal& terminal, const std::string& key);

}  // namespace tb
