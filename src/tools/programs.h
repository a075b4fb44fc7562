// The programs the command line and the office menu can call, in the office's order.
#pragma once

#include <string_view>
#include <vector>

#include "common/program/program.h"

namespace tb {

const std::vector<const Program*>& programs();
const Program* find_program(std::string_view name);

// A command that calls one function of a program by name, its first parameter given:
// `tallybook regrade DATE` is `tallybook settle R DATE`.
struct ProgramShortcut {
  std::string_view name;
  std::string_view program;
  std::string_view code;     // the program's first parameter
  std::string_view usage;    // what follows the name
  std::string_view summary;  // one line in `tallybook --help`
  std::string_view details;  // `tallybook help NAME`
};
const std::vector<ProgramShortcut>& program_shortcuts();

}  // namespace tb
