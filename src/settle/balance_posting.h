// The balance update: each account's net result of the graded wagers of the run date
// gathered in CXTNFILE (status "8" becomes "9"), then posted into its master.
#pragma once

#include <string_view>

#include "common/indexed_file.h"

namespace tb::settle {

struct BalanceUpdate {
  bool masters_missing = false;  // the anchor or the "9999" record was not there
  Amount this_run = 0;           // every net result posted (with no master, too)
};

BalanceUpdate update_balances(CustFile& accounts, NetFile& nets, std::string_view run_date);

// `ytd_amount` takes only the lowest four digits of the net result and keeps four.
Amount add_to_year_to_date(Amount ytd, Amount net_result);

}  // namespace tb::settle
