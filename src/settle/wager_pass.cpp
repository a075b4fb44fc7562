#include "settle/wager_pass.h"

#include "common/storage/account_date_walk.h"
#include "settle/grading_journal.h"
#include "settle/wager_grading.h"

namespace tb::settle {
namespace {

// The wager pass's rule for one record. Returns the verdict when it graded and finished the
// wager, kNotGraded when it did not; a wager whose won/lost amount its field cannot hold
// stays open and names its account.
Verdict settle_wager(CustRecord& record, const GameBook& games, const OddsTable& table, std::string_view run_date,
                     DebitCredit choice, WagerPassResult& pass) {
  std::string_view date = record.get(cust::wager_date);
  if (date == "000000") pass.opening += record.get(cust::balance);
  if (date != run_date || !is_open(record)) return Verdict::kNotGraded;
  GradedWager graded = grade_wager(record, games, table);
  if (graded.verdict == Verdict::kNotGraded) return Verdict::kNotGraded;
  if (!finish_graded_wager(graded, choice, pass.totals, pass.this_run)) {
    const int acct_no = int(record.get(cust::acct_no));
    if (pass.beyond_fields.empty() || pass.beyond_fields.back() != acct_no) pass.beyond_fields.push_back(acct_no);
    return Verdict::kNotGraded;
  }
  record = graded.wager;
  return graded.verdict;
}

}  // namespace

WagerPassResult run_wager_pass(CustFile& accounts, const GameBook& games, const OddsTable& table,
                               std::string_view run_date, DebitCredit choice, NetGathering* gathering,
                               GradingNotes& notes) {
  WagerPassResult pass;
  CustRecord record;
  if (!accounts.read(cust::kAnchorKey, record).is_ok()) return pass;
  pass.anchor_found = true;
  AccountDateWalk walk(accounts, run_date);
  while (walk.next(record).is_ok()) {
    const CustRecord before = record;
    const Verdict verdict = settle_wager(record, games, table, run_date, choice, pass);
    const bool gathered = gathering && gathering->gather(record);
    if (verdict == Verdict::kNotGraded && !gathered) continue;
    accounts.rewrite(record).not_tested();
    notes.add(before, record, verdict == Verdict::kNotGraded ? std::nullopt : std::optional(verdict));
  }
  if (gathering) gathering->finish();
  return pass;
}

}  // namespace tb::settle
