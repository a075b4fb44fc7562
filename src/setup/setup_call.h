// One call of setup: the platform, the schedule date of the call (the date dialog may
// replace it for the call) and the working values the program keeps between two calls
// of the same caller: the last answers of its prompts, shown again where a prompt is not
// reset before it is asked.
#pragma once

#include <string>

#include "common/program/platform.h"
#include "common/storage/indexed_file.h"

namespace tb::setup {

struct SetupState {
  char parlay_teams = '0';
  char family = '0';
  char point_type = '0';
  char ties_go_on = '0';
  char ties_sport = '0';
  char ties_type = '0';
  char ties_answer = ' ';
  char baseball_option = '0';
  char line_choice = '0';
  char roster_function = '0';
  char league = '0';
  std::string roster_no = "000";
};

struct SetupCall {
  Platform& platform;
  SetupState& state;
  std::string sched_date;

  Terminal& terminal() const { return platform.terminal; }
  Office& office() const { return platform.office; }
};

}  // namespace tb::setup
