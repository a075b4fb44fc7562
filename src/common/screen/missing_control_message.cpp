/*
 * Builds the missing-record message around the key and holds it until the operator answers.
 */
#include "common/screen/missing_control_message.h"

#include "common/screen/screen_conventions.h"

namespace tb {

void show_missing_control(Terminal& terminal, const std::string& key) {
  acknowledge(terminal, "Control Record " + key + " Missing - Restore It With tallybook import LINEFILE");
}

}  // namespace tb
