// Account add ("08"): a new account master with its name, opening balance and
// year-to-date amount, dated today; one account a row until 9999 is typed.
#include "common/screen/screen_conventions.h"
#include "common/storage/unit_of_work.h"
#include "ledger/account_journal.h"
#include "ledger/account_screen.h"
#include "ledger/ledger_messages.h"

namespace tb::ledger {

void account_add(LedgerCall& call) {
  Terminal& t = call.terminal();
  const std::string today = call.platform.clock.yymmdd();
  account_screen(call, "ACCOUNT FILE ADD");
  ListPager rows(call.terminal(), kAccountEntryRows);
  for (;;) {
    const int acct_no = accept_account(call, rows.row());
    clear_message(t);
    if (acct_no == 0) {
      show(t, ledger_message::kInvalidAccount);
      continue;
    }
    if (acct_no == cust::kEndOfAccounts) return;
    CustRecord master;
    if (read_master(call, acct_no, master)) {
      show(t, ledger_message::kAccountExists);
      continue;
    }
    master = new_master(acct_no, "", 0, 0, today);
    accept_account_values(call, rows.row(), master);
    // Another terminal may have added the same account while this one typed.
    UnitOfWork unit(call.platform.office);
    if (!call.cust_file->write(master).is_ok()) {
      show(t, ledger_message::kAccountExists);
      continue;
    }
    note_account(call, "add", without_fields(master), master);
    unit.commit();
    rows.advance();
    rows.make_room();
  }
}

}  // namespace tb::ledger
