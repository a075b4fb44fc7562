// The demo office's day of wagers, taken through wager entry exactly as an operator at the
// counter types them, so that the records and the action counters of the schedule agree.
#pragma once

#include "common/records/clock.h"
#include "common/storage/office.h"

namespace tb {

void take_demo_wagers(Office& office, const Clock& clock);

}  // namespace tb
