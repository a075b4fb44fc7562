// The setup header that every setup function starts with: the screen cleared, the title
// line "SETUP/REPORTS" with "Today's Date:" and the schedule date as YY/MM/DD, the
// numbered sport legend on row 4 and the rules on rows 6 and 23.
#pragma once

#include <string_view>

#include "common/screen/terminal.h"

namespace tb::setup {

void setup_header(Terminal& terminal, std::string_view sched_date, std::string_view title = "SETUP/REPORTS");
// A text centred in a field of `width` (the titles of the odds forms).
std::string centred(std::string_view text, int width);

}  // namespace tb::setup
