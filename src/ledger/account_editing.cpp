// Account editing ("09", any mode but "V" and "D"): the name, balance and year-to-date
// amount of an existing account typed over; its as-of date and last activity stay.
#include "common/screen_conventions.h"
#include "common/unit_of_work.h"
#include "ledger/account_screen.h"
#include "ledger/ledger_messages.h"

namespace tb::ledger {

void account_editing(LedgerCall& call) {
  account_screen(call, "ACCOUNT EDITING");
  ListPager rows(call.terminal(), kAccountEntryRows);
  for (;;) {
    CustRecord master;
    const AccountAnswer answer = ask_existing_account(call, rows.row(), master);
    if (answer == AccountAnswer::kEnd) return;
    if (answer == AccountAnswer::kInvalid) continue;
    show_account(call, rows.row(), master, false);
    accept_account_values(call, rows.row(), master);
    UnitOfWork unit(call.platform.office);
    call.cust_file->rewrite(master).not_tested();
    unit.commit();
    rows.advance();
    rows.make_room();
  }
}

}  // namespace tb::ledger
