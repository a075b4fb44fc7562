// What one call of the ledger hands the function it runs: the working schedule date and
// sport, the files the dispatch opened for that function and the print job when it prints.
#pragma once

#include <string>

#include "common/printer/printer.h"
#include "common/program/platform.h"
#include "common/storage/indexed_file.h"

namespace tb::ledger {

struct LedgerCall {
  Platform& platform;
  std::string sched_date;  // the caller's date; the dialog may replace this copy
  Sport sport;
  LineFile& line_file;
  PitcherFile* pitchers = nullptr;  // baseball score functions only
  CustFile* cust_file = nullptr;    // account functions only
  PrintJob* print_job = nullptr;    // printouts only

  Terminal& terminal() { return platform.terminal; }
  bool baseball() const { return sport.is_baseball(); }
};

// The functions of the ledger, each returning to the dispatch when it ends.
void final_score_entry(LedgerCall& call);        // "06"
void score_verification(LedgerCall& call);       // "07" "D"
void final_score_printout(LedgerCall& call);     // "07" "P"
void account_add(LedgerCall& call);              // "08"
void account_verify(LedgerCall& call);           // "09" "V"
void account_deletion(LedgerCall& call);         // "09" "D"
void account_editing(LedgerCall& call);          // "09" other
void balance_summary_printout(LedgerCall& call); // "10"

}  // namespace tb::ledger
