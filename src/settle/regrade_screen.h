// Regrade a date (menu "R", `tallybook regrade DATE` or `tallybook settle R DATE`): the
// date held against score and wager entry, the regrade run (regrade.h), then every wager
// whose result changed with its old and new status and result, and each account's net
// change, on the screen page by page and in a print job. A date purged, a missing control
// record, or money past its field is told and nothing is changed.
#pragma once

#include "common/program/program.h"

namespace tb::settle {

void regrade(Platform& platform, const CallParameters& params);

}  // namespace tb::settle
