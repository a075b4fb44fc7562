/*
 * Reads the control record of each given sport in turn and stops at the first one it cannot read,
 * whose key goes into the operator's message.
 */
#include "common/missing_control.h"

#include "common/screen_conventions.h"

namespace tb {

std::optional<std::string> missing_control(LineFile& lines, std::span<const Sport> sports) {
  LineRecord control;
  // Any status but success counts as missing.
  for (Sport sport : sports)
    if (!lines.read(control_key(sport), control).is_ok()) return control_key(sport);
  return std::nullopt;
}

void show_missing_control(Terminal& terminal, const std::string& key) {
  acknowledge(terminal, "Control Record " + key + " Missing - Restore It With tallybook import LINEFILE");
}

}  // namespace tb
