// The office menu: one screen listing every function of the programs built, and the
// menu's own day's board, each by the code the office knows it by. The operator types a code; the menu asks for what that
// function needs (schedule date, sport), calls its program in-process and, when the
// program returns, shows itself again. It keeps the schedule date and the sport between
// calls, the sport as a program hands it back (`wagers` returns the last sport typed).
#pragma once

#include <vector>

#include "common/program/program.h"

namespace tb {

// Runs until the operator types "99".
void office_menu(Platform& platform, const std::vector<const Program*>& programs);

// The menu over these programs as the command line runs it, like a program that takes no
// parameters.
Program office_menu_program(const std::vector<const Program*>& programs);

}  // namespace tb
