/*
 * Runs the one ledger function that the caller's code and mode select. A static table ties each
 * function to its handler, the file group it works on and the name of its print job, if it has
 * one. ledger() looks up the entry, opens what that entry needs, passes it on in a LedgerCall,
 * runs the handler and then ends the print job. The same table, with the printing flags filled in,
 * is what the program publishes, so the functions offered and the functions run come from one
 * list.
 */
#include "ledger/ledger.h"

#include <optional>

#include "common/printer/print_job_end.h"
#include "ledger/ledger_call.h"

namespace tb::ledger {
namespace {

enum class Files { kScores, kAccounts };

struct LedgerFunction {
  ProgramFunction shown;
  void (*run)(LedgerCall&);
  Files files;
  std::string_view print_job = {};  // the job's name, for the printouts
};

// The score functions confirm or change the schedule date in their own dialog.
const std::vector<LedgerFunction>& functions() {
  const std::vector<Ask> sport{Ask::kSport}, none{}, date{Ask::kScheduleDate};
  constexpr std::string_view team_ends = "999 Ends", account_ends = "9999 Ends";
  static const std::vector<LedgerFunction> table{
      {{"06", "ENTER FINAL SCORES", "06", " ", true, sport, "999 Ends Entry"}, final_score_entry, Files::kScores},
      {{"07D", "VERIFY ENTERED SCORES", "07", "D", false, sport, team_ends}, score_verification, Files::kScores},
      {{"07P", "PRINT FINAL SCORES", "07", "P", false, sport, team_ends}, final_score_printout,
       Files::kScores, "final-scores"},
      {{"08", "ACCOUNT FILE ADD", "08", " ", true, none, account_ends}, account_add, Files::kAccounts},
      {{"09V", "ACCOUNT FILE VERIFY", "09", "V", false, none, account_ends}, account_verify, Files::kAccounts},
      {{"09D", "ACCOUNT DELETION", "09", "D", false, none, account_ends}, account_deletion, Files::kAccounts},
      {{"09", "ACCOUNT EDITING", "09", " ", true, none, account_ends}, account_editing, Files::kAccounts},
      {{"10", "ACCOUNT FILE PRINT", "10", "P", true, date, account_ends}, balance_summary_printout,
       Files::kAccounts, "account-balances"},
  };
  return table;
}

// A function prints when it has a print job.
const FunctionTable& shown_functions() {
  static const FunctionTable table = [] {
    FunctionTable shown = shown_of(functions());
    // Entry i of the copy is paired with entry i of functions(), so shown_of must keep the table's
    // order and length. "07P" names "final-scores" and gets true, "07D" names no job and gets
    // false.
    for (std::size_t i = 0; i < shown.size(); ++i) shown[i].prints = !functions()[i].print_job.empty();
    return shown;
  }();
  return table;
}

}  // namespace

void ledger(Platform& platform, const CallParameters& params) {
  const Sport sport = Sport::of(params.sport);
  // Just the first character of the mode takes part in the lookup. An empty mode gives an empty
  // view, since position 0 is valid even there.
  const LedgerFunction* function = find_function(functions(), params.code, std::string_view(params.mode).substr(0, 1));

  LineFile line_file(platform.office);
  LedgerCall call{platform, params.sched_date, sport, line_file};

  // The optional files live in this frame, so the pointers in the call stay good until the handler
  // has returned. A function that doesn't need a file finds a null pointer.
  std::optional<PitcherFile> pitchers;
  if (function && function->files == Files::kScores && sport.is_baseball()) {
    pitchers.emplace(platform.office);
    call.pitchers = &*pitchers;
  }
  std::optional<CustFile> cust_file;
  if (function && function->files == Files::kAccounts) {
    cust_file.emplace(platform.office);
    call.cust_file = &*cust_file;
  }
  // Each print job becomes its own file, so it is closed with the call whatever the mode:
  // a job left open would never reach the printer.
  std::optional<PrintJob> print_job;
  if (function && !function->print_job.empty()) {
    print_job.emplace(platform.printer.open(function->print_job));
    call.print_job = &*print_job;
  }

  // A code and mode without an entry run nothing, and the call returns without a message.
  if (function) function->run(call);

  if (print_job) end_print_job(platform.terminal, *print_job);
}

// The published function table is a static too, so the address kept here stays valid.
const Program& program() {
  static const Program ledger_program{
      "ledger",
      {{Parameter::kCode, "06", "function code 06 to 10"},
       {Parameter::kSchedDate, "", "schedule date YYMMDD"},
       {Parameter::kSport, "1", "sport code 1 to 7 (score functions)"},
       {Parameter::kMode, " ", "D, P or V: which function of code 07 or 09"}},
      [](Platform& platform, CallParameters& params) { ledger(platform, params); },
      &shown_functions(),
      "final scores, account maintenance, the final-score and balance printouts",
  };
  return ledger_program;
}

}  // namespace tb::ledger
