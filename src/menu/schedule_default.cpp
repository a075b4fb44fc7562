#include "menu/schedule_default.h"

#include "common/storage/indexed_file.h"

namespace tb {

// Dates are compared as the office compares them, two-digit years as text.
ScheduleDefault default_schedule_date(Office& office, const Clock& clock) {
  const std::string today = clock.yymmdd();
  std::string latest;
  LineFile file(office);
  LineRecord record;
  while (file.read_next(record).is_ok()) {
    if (is_control_record(record)) continue;
    const std::string_view date = record.raw(line::sched_date);
    if (date == today) {
      latest.clear();
      break;
    }
    if (date > latest) latest = date;
  }
  if (latest.empty()) return {today, false};
  return {latest, true};
}

}  // namespace tb
