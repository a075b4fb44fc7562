// `review`: the action per game and line, one account's activity for a date, and the
// deletion of the wagers of a date and before. The office menu calls it with four
// parameters; the mode picks the function, which runs with the operator, and the
// program returns when it ends.
#pragma once

#include "common/program/program.h"

namespace tb::review {

// The first parameter is not used; the schedule date YYMMDD, the sport "1" to "7" and the
// mode: "A" line analysis, "B" account activity, "C" wager deletion, anything else returns
// at once. All four are only read: a date typed in a dialog lives for this call only.
void review(Platform& platform, const CallParameters& params);

const Program& program();

}  // namespace tb::review
