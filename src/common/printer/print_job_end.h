// The end of a print job at the operator's terminal: a report that could not be put on
// file whole (a full disk, a print folder that cannot be used) is told on the message
// line and acknowledged, never passed over as printed.
#pragma once

#include "common/printer/printer.h"
#include "common/screen/terminal.h"

namespace tb {

// Closes the job; when it failed, "Print Failed ... " and the reason on row 24, then one
// character after it.
void end_print_job(Terminal& terminal, PrintJob& job);

}  // namespace tb
