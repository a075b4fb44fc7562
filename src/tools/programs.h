// The five programs as the command line and the office menu call them: each by its name,
// with its call parameters in order and the defaults for those not given.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/platform.h"

namespace tb {

struct ProgramEntry {
  std::string_view name;
  // The parameters in call order, with defaults for the ones not given.
  std::function<std::vector<std::string>(const Clock&)> defaults;
  // Calls the program with the parameters by reference; it may change only what it is allowed to.
  std::function<void(Platform&, std::vector<std::string>&)> call;
};

// The programs built so far, in the office's order.
const std::vector<ProgramEntry>& programs();
const ProgramEntry* find_program(std::string_view name);

}  // namespace tb
