// The journal of one unit of work a program runs: the program's rows, with the clock and the
// clerk of its platform. Made inside the unit, right after it begins.
#pragma once

#include <string_view>

#include "common/program/platform.h"
#include "common/storage/journal.h"

namespace tb {

inline Journal unit_journal(Platform& platform, std::string_view program) {
  return Journal(platform.office, platform.clock, platform.who, program);
}

}  // namespace tb
