// `tallybook init --demo`: a small office to try the programs on, dated by the clock.
#pragma once

#include "common/clock.h"
#include "common/office.h"

namespace tb {

void add_demo_office(Office& office, const Clock& clock);

}  // namespace tb
