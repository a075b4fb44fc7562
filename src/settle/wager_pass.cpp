#include "settle/wager_pass.h"

#include "common/storage/account_date_walk.h"
#include "settle/wager_grading.h"

namespace tb::settle {
namespace {

// The wager pass's rule for one record. Returns whether it graded and finished the wager;
// a wager whose won/lost amount its field cannot hold stays open and names its account.
bool settle_wager(CustRecord& record, const GameBook& games, const OddsTable& table, std::string_view run_date,
                  DebitCredit choice, WagerPassResult& pass) {
  std::string_view date = record.get(cust::wager_date);
  if (date == "000000") pass.opening += record.get(cust::balance);
  if (date != run_date || !is_open(record)) return false;
  GradedWager graded = grade_wager(record, games, table);
  if (graded.verdict == Verdict::kNotGraded) return false;
  if (!finish_graded_wager(graded, choice, pass.totals, pass.this_run)) {
    const int acct_no = int(record.get(cust::acct_no));
    if (pass.beyond_fields.empty() || pass.beyond_fields.back() != acct_no) pass.beyond_fields.push_back(acct_no);
    return false;
  }
  record = graded.wager;
  return true;
}

}  // namespace

WagerPassResult run_wager_pass(CustFile& accounts, const GameBook& games, const OddsTable& table,
                               std::string_view run_date, DebitCredit choice, NetGathering* gathering) {
  WagerPassResult pass;
  CustRecord record;
  if (!accounts.read(cust::kAnchorKey, record).is_ok()) return pass;
  pass.anchor_found = true;
  AccountDateWalk walk(accounts, run_date);
  while (walk.next(record).is_ok()) {
    bool graded = settle_wager(record, games, table, run_date, choice, pass);
    bool gathered = gathering && gathering->gather(record);
    if (graded || gathered) accounts.rewrite(record).not_tested();
  }
  if (gathering) gathering->finish();
  return pass;
}

}  // namespace tb::settle
