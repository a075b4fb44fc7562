// Final-score entry, baseball form: the score and the starting pitcher of each team.
#pragma once

#include "ledger/ledger_call.h"

namespace tb::ledger {

void baseball_score_entry(LedgerCall& call);

}  // namespace tb::ledger
