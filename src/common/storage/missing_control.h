// An office lacking one of its seven sport control records ("1000000000" to "7000000000"):
// the record is never written again by a program, only restored from the schedule's file,
// so every program that needs one names it and says how.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "common/records/sport.h"
#include "common/storage/indexed_file.h"

namespace tb {

// The key of the first of `sports` whose control record is missing.
std::optional<std::string> missing_control(LineFile& lines, std::span<const Sport> sports);
}  // namespace tb
