// Account editing ("09", any mode but "V" and "D"): the name, balance and year-to-date
// amount of an existing account typed over; its as-of date and last activity stay.
// Another terminal may post a settlement to the account, or delete it, while the operator
// types: the master is read again inside the unit, and when it is no longer what the
// operator was shown nothing is written and the account is typed again.
#include "common/screen/screen_conventions.h"
#include "common/storage/unit_of_work.h"
#include "ledger/account_journal.h"
#include "ledger/account_screen.h"
#include "ledger/ledger_messages.h"

namespace tb::ledger {
namespace {

// The typed values onto the master as it is on file now; the message when that fails.
const Message* store_typed_values(LedgerCall& call, const CustRecord& shown, const CustRecord& typed) {
  UnitOfWork unit(call.platform.office);
  CustRecord on_file;
  if (!call.cust_file->read(shown.get(cust::cust_key), on_file).is_ok()) return &ledger_message::kRecordDeleted;
  if (on_file != shown) return &ledger_message::kRecordChanged;
  set_account_values(on_file, typed);
  if (!call.cust_file->rewrite(on_file).is_ok()) return &ledger_message::kRecordDeleted;
  note_account(call, "edit", shown, on_file);
  unit.commit();
  return nullptr;
}

}  // namespace

void account_editing(LedgerCall& call) {
  account_screen(call, "ACCOUNT EDITING");
  ListPager rows(call.terminal(), kAccountEntryRows);
  for (;;) {
    CustRecord shown;
    const AccountAnswer answer = ask_existing_account(call, rows.row(), shown);
    if (answer == AccountAnswer::kEnd) return;
    if (answer == AccountAnswer::kInvalid) continue;
    show_account(call, rows.row(), shown, false);
    CustRecord typed = shown;
    accept_account_values(call, rows.row(), typed);
    if (const Message* refused = store_typed_values(call, shown, typed)) {
      show_and_wait(call.terminal(), *refused);
      continue;
    }
    rows.advance();
    rows.make_room();
  }
}

}  // namespace tb::ledger
