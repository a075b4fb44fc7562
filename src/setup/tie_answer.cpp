/*
 * Maps a typed answer to its stored flag, or to nothing.
 */
#include "setup/tie_answer.h"

namespace tb::setup {

std::optional<char> collect_flag(char answer) {
  if (answer == 'C') return 'Y';
  if (answer == 'N') return 'N';
  return std::nullopt;
}

}  // namespace tb::setup
