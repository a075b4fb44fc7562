// The wager pass: every record after the anchor in key order. Masters add their balance
// into Opening; the open wagers of the run date are graded, finished and rewritten. The
// balance gathering (balance_posting.h) takes each record in the same walk, after the
// wager pass's rule, and each changed record is rewritten once.
#pragma once

#include <string_view>
#include <vector>

#include "common/storage/indexed_file.h"
#include "settle/grading_journal.h"
#include "common/storage/odds_table.h"
#include "settle/balance_posting.h"
#include "settle/game_book.h"
#include "settle/sport_totals.h"
#include "settle/wager_finishing.h"

namespace tb::settle {

struct WagerPassResult {
  bool anchor_found = false;
  Amount opening = 0;   // the balances of every master passed
  Amount this_run = 0;  // every finished wager's amount (the other way for a layoff)
  SportTotals totals;
  // The accounts with a wager whose won/lost amount its field cannot hold (left open).
  std::vector<int> beyond_fields;
};

// `gathering` is null when the masters are missing: the wagers are graded, not gathered.
// Each wager graded, or posted after an earlier run, goes into `notes`.
WagerPassResult run_wager_pass(CustFile& accounts, const GameBook& games, const OddsTable& table,
                               std::string_view run_date, DebitCredit choice, NetGathering* gathering,
                               GradingNotes& notes);

}  // namespace tb::settle
