// What the operator is told when another terminal has the schedule date open.
#pragma once

#include "common/screen/terminal.h"
#include "common/storage/date_claim.h"

namespace tb {

// True when the claim is held; otherwise the message line names what another terminal has
// open on the date ("Scores Being Entered For This Date", "Wagers Being Entered For This
// Date", "This Date Is Being Settled"), the operator answers, and it is false.
bool claim_held_or_told(Terminal& terminal, const DateClaim& claim);

}  // namespace tb
