// Settlement pays by the office's payout rules, which live with the records so that wager
// entry tells the operator by the very same rules what a wager risks and wins.
#pragma once

#include "common/records/payout_rules.h"
