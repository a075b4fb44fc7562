// What the printed reports of a day share: the start dialog (the setup header, the
// schedule-date dialog, "Are You Sure ?   (Y/N)": only "Y" or "y" prints) and the account
// file standing where the walk over the day's accounts begins.
#pragma once

#include "common/storage/indexed_file.h"
#include "setup/setup_call.h"

namespace tb::setup {

// "Printing ... Wait" alone on row 24 while a report prints.
void show_printing(Terminal& terminal);

// True when the operator confirms; the call's schedule date is then the one chosen.
bool report_confirmed(SetupCall& call);

// The account file positioned by reading its anchor record; an office whose anchor is
// missing is read from its first account, in key order all the same.
void stand_at_anchor(CustFile& accounts);

}  // namespace tb::setup
