// Account deletion ("09" "D"): an account master and every wager of the account removed
// together, after a "Y" when the balance is not zero.
#include "common/screen/field_entry.h"
#include "common/screen/screen_conventions.h"
#include "common/storage/unit_of_work.h"
#include "ledger/account_journal.h"
#include "ledger/account_screen.h"
#include "ledger/ledger_messages.h"

namespace tb::ledger {
namespace {

// Only the upper-case answers count; anything else asks again.
bool confirmed(Terminal& t) {
  show(t, ledger_message::kBalanceNotZero);
  const bool yes = ask_yes_no(t, kMessageRow, ledger_message::kBalanceNotZero.answer_col, ' ',
                              YesNoCase::kUpperOnly) == 'Y';
  clear_message(t);
  return yes;
}

// The master and the wager records that follow it under the same account: one unit. The
// master is read again inside it: when another terminal changed it (a settlement posted,
// so the balance the operator agreed to is no longer the balance) or deleted it since it
// was shown, nothing is deleted and the message says why.
const Message* delete_account(LedgerCall& call, const CustRecord& shown) {
  Terminal& t = call.terminal();
  CustFile& file = *call.cust_file;
  const int acct_no = int(shown.get(cust::acct_no));
  UnitOfWork unit(call.platform.office);
  CustRecord on_file;
  if (!file.read(master_key(acct_no), on_file).is_ok()) return &ledger_message::kRecordDeleted;
  if (on_file != shown) return &ledger_message::kRecordChanged;
  if (!file.erase(master_key(acct_no)).is_ok()) return &ledger_message::kRecordDeleted;
  show(t, ledger_message::kAccountDeleted);
  CustRecord wager;
  Amount wagers = 0, stakes = 0;
  while (file.read_next(wager).is_ok() && wager.get(cust::acct_no) <= acct_no) {
    // Read inside this unit, the wager is there to delete.
    if (!file.erase(wager.get(cust::cust_key)).is_ok()) return &ledger_message::kRecordChanged;
    ++wagers;
    stakes += wager.get(cust::stake);
    show(t, ledger_message::kAccountDeleted);
  }
  note_account(call, "delete", on_file, without_fields(on_file),
               {change_item("wagers", std::to_string(wagers)), change_item("stakes", std::to_string(stakes))});
  unit.commit();
  return nullptr;
}

}  // namespace

void account_deletion(LedgerCall& call) {
  Terminal& t = call.terminal();
  for (;;) {
    account_screen(call, "ACCOUNT DELETION");
    CustRecord master;
    const AccountAnswer answer = ask_existing_account(call, kFirstAccountRow, master);
    if (answer == AccountAnswer::kEnd) return;
    if (answer == AccountAnswer::kInvalid) continue;
    show_account(call, kFirstAccountRow, master, true);
    if (master.get(cust::balance) != 0 && !confirmed(t)) continue;
    if (const Message* refused = delete_account(call, master)) {
      show_and_wait(t, *refused);
      continue;
    }
    wait_for_answer(t, ledger_message::kAccountDeleted.answer_col);
  }
}

}  // namespace tb::ledger
