// "Files In Use ... Enter to Retry": what the operator sees when a unit of work has waited
// its while for another terminal to finish writing. The message line is put back as it
// stood once the operator answers, and the unit waits again.
#pragma once

#include "common/screen/terminal.h"

namespace tb {

void files_in_use(Terminal& terminal);

}  // namespace tb
