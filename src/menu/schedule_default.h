// The schedule date the menu offers first: the clock's date, or, when the office has no
// games on that date, the latest date it has (the demo office opened on a later day).
#pragma once

#include <string>

#include "common/records/clock.h"
#include "common/storage/office.h"

namespace tb {

struct ScheduleDefault {
  std::string sched_date;      // YYMMDD
  bool latest_on_file = false;  // not the clock's date: the office has none of its games
};

ScheduleDefault default_schedule_date(Office& office, const Clock& clock);

}  // namespace tb
