// `settle`: closes a schedule date. Rebuilds the score file, grades every open wager of
// the run date, adds the run's totals into the sport control records and posts each
// account's net result to its balance. Called with four parameters by reference, the
// schedule date second; none is changed and only the date is read.
#pragma once

#include "common/program/program.h"

namespace tb::settle {

void settle(Platform& platform, const CallParameters& params);

const Program& program();

}  // namespace tb::settle
