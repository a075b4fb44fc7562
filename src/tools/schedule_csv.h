// A prepared schedule as CSV: one row per team, the columns named by a header row. The
// rows become team line records as every program expects to find them: the posted line,
// total, prices and listed pitcher in the first slot, "+888"/"8888" in the others, zero
// action and handles, and slot numbers that point at what was posted.
#pragma once

#include <istream>
#include <vector>

#include "common/records/line_record.h"

namespace tb {

struct ScheduledTeam {
  int line_no;  // the CSV line it came from, for messages
  LineRecord record;
};

// Every row checked before any is returned; the first fault is thrown as an InputError
// naming the line and the field.
std::vector<ScheduledTeam> read_schedule_csv(std::istream& csv);

}  // namespace tb
