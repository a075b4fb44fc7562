// The balance update: each account's net result of the graded wagers of the run date
// gathered in CXTNFILE (status "8" becomes "9"), then posted into its master.
#pragma once

#include <string_view>
#include <vector>

#include "common/indexed_file.h"

namespace tb::settle {

struct BalanceUpdate {
  bool masters_missing = false;  // the anchor or the "9999" record was not there
  Amount this_run = 0;           // every net result posted (with no master, too)
  // The accounts whose net result, balance or year-to-date amount would outgrow its field;
  // their masters are left as they were, and the run must keep nothing of its work.
  std::vector<int> beyond_fields;
};

BalanceUpdate update_balances(CustFile& accounts, NetFile& nets, std::string_view run_date);

}  // namespace tb::settle
