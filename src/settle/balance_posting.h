// The balance update: each account's net result of the graded wagers of the run date
// gathered in CXTNFILE (status "8" becomes "9"), then posted into its master. The gathering
// takes each record in the same walk as the wager pass, right after the wager pass's rule
// (wager_pass.h), so a wager graded and gathered is rewritten once.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/storage/indexed_file.h"
#include "settle/grading_journal.h"

namespace tb::settle {

// The year-to-date amount after a net result is posted into it: the lowest four digits of
// the result added, four digits kept.
Amount ytd_after(Amount ytd, Amount net_result);

// Empties CXTNFILE and writes its "9999" record. False when the anchor or the "9999"
// record is not there: the masters are missing, and nothing is gathered or posted.
bool prepare_net_file(CustFile& accounts, NetFile& nets);

struct BalanceUpdate {
  bool masters_missing = false;  // the anchor or the "9999" record was not there
  Amount this_run = 0;           // every net result posted (with no master, too)
  // The accounts whose net result or balance would outgrow its field;
  // their masters are left as they were, and the run must keep nothing of its work.
  std::vector<int> beyond_fields;
};

// The gathering rule, given every record the walk meets, in key order.
class NetGathering {
 public:
  NetGathering(NetFile& nets, std::string_view run_date, BalanceUpdate& update);
  // A new account writes the last one's sum; a graded wager of the run date is added in
  // (the other way for a layoff account) and marked "9". Returns whether `record` changed.
  bool gather(CustRecord& record);
  // Writes the last account's sum.
  void finish();

 private:
  // One account's sum into its CXTNFILE record; a sum the record cannot hold names the account.
  void write_net();
  NetFile& nets_;
  std::string run_date_;
  BalanceUpdate& update_;
  std::string current_;  // the account being summed
  Amount sum_ = 0;
};

// Posts each net result into its master, in account order ("9999" last). A balance that
// its field cannot hold whole names the account instead; the year-to-date amount keeps its
// four digits. Each master posted goes into `notes`, with the account's graded wagers.
void post_net_results(CustFile& accounts, NetFile& nets, std::string_view run_date, BalanceUpdate& update,
                      GradingNotes& notes);

}  // namespace tb::settle
