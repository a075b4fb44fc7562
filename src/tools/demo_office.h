// `tallybook init --demo`: a small office to try the programs on, dated by the clock.
#pragma once

#include "common/records/clock.h"
#include "common/storage/office.h"
#include "tools/office_tools.h"

namespace tb {

DemoOffice add_demo_office(Office& office, const Clock& clock);

}  // namespace tb
