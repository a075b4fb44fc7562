// Account verify ("09" "V"): the accounts of a range listed one a row, the missing numbers
// left out without a gap, with a pause each time the list rows are full.
#include "common/screen/field_entry.h"
#include "common/screen/screen_conventions.h"
#include "ledger/account_screen.h"
#include "ledger/ledger_messages.h"

namespace tb::ledger {
namespace {

// The list takes rows 7 to 22, one account a row.
constexpr ListRows kListRows{kFirstAccountRow, 22, 22};

// The range from its first account, which exists, to the last number.
void list_range(LedgerCall& call, int acct_no, int last, CustRecord master) {
  Terminal& t = call.terminal();
  ListPager rows(t, kListRows, [&] { show_and_wait(t, ledger_message::kMore); });
  for (;;) {
    show_account(call, rows.row(), master, true);
    rows.advance();
    rows.make_room();
    do {
      if (++acct_no > last) {
        display_ended(t);
        return;
      }
    } while (!read_master(call, acct_no, master));
  }
}

}  // namespace

void account_verify(LedgerCall& call) {
  auto range = ask_account_range(call, [&] { account_screen(call, "ACCOUNT FILE VERIFY"); });
  if (range) list_range(call, range->first, range->last, range->first_master);
}

}  // namespace tb::ledger
