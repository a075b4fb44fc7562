// Settlement work refused whole (a run or a regrade of a date): the office's log is told
// on standard error as well as the screen, and the call has refused its work, so a caller
// that checks how it ended never takes the date as settled.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/program/platform.h"

namespace tb::settle {

// Some account's money would pass its field; the operator answers.
void report_beyond_fields(Platform& platform, std::string_view work, const std::string& date,
                          const std::vector<int>& accounts);
// A sport's control record is missing, so its totals could not be posted.
void report_missing_control(Platform& platform, std::string_view work, const std::string& date,
                            const std::string& key);

}  // namespace tb::settle
