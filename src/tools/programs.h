// The programs the command line and the office menu can call, in the office's order.
#pragma once

#include <string_view>
#include <vector>

#include "common/program/program.h"

namespace tb {

const std::vector<const Program*>& programs();
const Program* find_program(std::string_view name);

}  // namespace tb
