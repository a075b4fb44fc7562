/*
 * Reads the control records in the order given and reports the first that fails to read.
 */
#include "common/storage/missing_control.h"

namespace tb {

std::optional<std::string> missing_control(LineFile& lines, std::span<const Sport> sports) {
  LineRecord control;
  for (Sport sport : sports)
    if (!lines.read(control_key(sport), control).is_ok()) return control_key(sport);
  return std::nullopt;
}

}  // namespace tb
