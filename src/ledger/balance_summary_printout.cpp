// The summary of account balances ("10"): the accounts of a range, 24 a page, with the
// totals of their balances and last activities.
#include "common/printer/page_control.h"
#include "common/printer/print_line.h"
#include "common/records/display_edit.h"
#include "common/screen/caller_form.h"
#include "common/screen/field_entry.h"
#include "common/screen/screen_conventions.h"
#include "ledger/account_screen.h"
#include "ledger/ledger_messages.h"

namespace tb::ledger {
namespace {

constexpr int kAccountsPerPage = 24;
constexpr int kBalanceCol = 36;
constexpr int kActivityCol = 65;

// The totals are only printed: every digit of them, growing to the left of their fields.
PrintLine totals_line(Amount balance_total, Amount activity_total) {
  const PlacedFigure balance = place_figure(balance_total, kBalanceEdit, kBalanceCol);
  const PlacedFigure activity = place_figure(activity_total, kBalanceEdit, kActivityCol);
  return PrintLine().at(22, "TOTAL").at(balance.col, balance.text).at(activity.col, activity.text);
}

void print_headings(LedgerCall& call) {
  PrintJob& job = *call.print_job;
  show_printing(call.terminal());
  job.write_then_advance(
      PrintLine().at(1, "TALLYBOOK").at(25, "SUMMARY ACCOUNT BALANCES").at(71, edited_date(call.sched_date)), 1);
  job.advance_then_write(2, PrintLine()
                                .at(9, "ACCT. NO.")
                                .at(22, "ACCT. NAME")
                                .at(36, "ACCT. BAL.")
                                .at(50, "AS OF DATE")
                                .at(64, "LAST ACTIVITY"));
  job.write_then_advance("", 1);
}

PrintLine account_line(const CustRecord& master) {
  return PrintLine()
      .at(13, blank_when_zero(master.get(cust::acct_no), 4))
      .at(22, master.get(cust::acct_name))
      .at(kBalanceCol, balance_text(master.get(cust::balance)))
      .at(50, edited_date(master.get(cust::as_of_date)))
      .at(kActivityCol, balance_text(master.get(cust::last_activity)));
}

void print_range(LedgerCall& call, int acct_no, int last, CustRecord master) {
  PrintJob& job = *call.print_job;
  Amount balance_total = 0, activity_total = 0;
  PageControl pages(job, kAccountsPerPage, [&] { print_headings(call); });
  pages.begin();
  for (;;) {
    balance_total += master.get(cust::balance);
    activity_total += master.get(cust::last_activity);
    job.advance_then_write(2, account_line(master));
    pages.after_item();
    do {
      if (++acct_no > last) {
        job.advance_then_write(2, totals_line(balance_total, activity_total));
        return;
      }
    } while (!read_master(call, acct_no, master));
  }
}

}  // namespace

void balance_summary_printout(LedgerCall& call) {
  // The heading date is the schedule date the caller passed; no dialog, no clock.
  auto range = ask_account_range(call, [&] {
    title_line(call.terminal(), "ACCOUNT FILE PRINT", "TODAYS DATE", edited_date(call.sched_date), 65);
    draw_caller_form(call.terminal(), call.platform.form);  // the way out, from the menu
  });
  if (range) print_range(call, range->first, range->last, range->first_master);
}

}  // namespace tb::ledger
