#include "ledger/ledger.h"

#include <optional>

#include "ledger/ledger_call.h"

namespace tb {
namespace {

enum class Function { kNone, kScoreEntry, kVerification, kScorePrintout, kAdd, kVerify, kDelete, kEdit, kSummary };

Function function_of(const std::string& code, char mode) {
  if (code == "06") return Function::kScoreEntry;
  if (code == "07") return mode == 'D' ? Function::kVerification : mode == 'P' ? Function::kScorePrintout : Function::kNone;
  if (code == "08") return Function::kAdd;
  if (code == "09") return mode == 'V' ? Function::kVerify : mode == 'D' ? Function::kDelete : Function::kEdit;
  if (code == "10") return Function::kSummary;
  return Function::kNone;
}

bool is_score_function(Function f) {
  return f == Function::kScoreEntry || f == Function::kVerification || f == Function::kScorePrintout;
}

bool is_account_function(Function f) {
  return f == Function::kAdd || f == Function::kVerify || f == Function::kDelete || f == Function::kEdit ||
         f == Function::kSummary;
}

bool prints(Function f) { return f == Function::kScorePrintout || f == Function::kSummary; }

void run(Function f, LedgerCall& call) {
  switch (f) {
    case Function::kScoreEntry: return final_score_entry(call);
    case Function::kVerification: return score_verification(call);
    case Function::kScorePrintout: return final_score_printout(call);
    case Function::kAdd: return account_add(call);
    case Function::kVerify: return account_verify(call);
    case Function::kDelete: return account_deletion(call);
    case Function::kEdit: return account_editing(call);
    case Function::kSummary: return balance_summary_printout(call);
    case Function::kNone: return;
  }
}

}  // namespace

void ledger(Platform& platform, const std::string& code, const std::string& sched_date, const std::string& sport,
            const std::string& mode) {
  const Sport sport_code = Sport::of(sport);
  const Function function = function_of(code, mode.empty() ? ' ' : mode[0]);

  LineFile line_file(platform.office);
  line_file.open_input_output();
  LedgerCall call{platform, sched_date, sport_code, line_file};

  std::optional<PitcherFile> pitchers;
  if (sport_code.is_baseball() && is_score_function(function)) {
    pitchers.emplace(platform.office);
    pitchers->open_input_output();
    call.pitchers = &*pitchers;
  }
  std::optional<CustFile> cust_file;
  if (is_account_function(function)) {
    cust_file.emplace(platform.office);
    cust_file->open_input_output();
    call.cust_file = &*cust_file;
  }
  // Each print job becomes its own file, so it is closed with the call whatever the mode:
  // a job left open would never reach the printer.
  std::optional<PrintJob> print_job;
  if (prints(function)) {
    print_job.emplace(platform.printer.open(function == Function::kSummary ? "account-balances" : "final-scores"));
    call.print_job = &*print_job;
  }

  run(function, call);

  if (cust_file) cust_file->close();
  if (pitchers) pitchers->close();
  line_file.close();
  if (print_job) print_job->close();
}

}  // namespace tb
