// Finishing a graded wager: its won/lost amount written, This Run moved by it (the other
// way for a layoff account), its shares added into the per-sport totals, status "8".
#pragma once

#include "settle/sport_totals.h"
#include "settle/wager_grading.h"
#include "settle/wager_payout.h"

namespace tb::settle {

// "D" or "C": the sign in which results enter the per-sport result totals.
enum class DebitCredit { kDebit, kCredit };

// Adds the wager's shares into `totals` (a won or lost wager of an ordinary account).
void add_shares(const GradedWager& graded, const Payout& payout, DebitCredit choice, SportTotals& totals);

// Sets result and status on `graded.wager` (which the caller then rewrites), moves
// `this_run` and the totals.
// False, with nothing finished, when the won/lost amount is beyond what `result_amount`
// holds: the run must then keep nothing of its work.
[[nodiscard]] bool finish_graded_wager(GradedWager& graded, DebitCredit choice, SportTotals& totals, Amount& this_run);

}  // namespace tb::settle
