/*
 * Asks for, shows and takes in account values one screen row at a time, and asks for the ranges
 * that are listed or printed. A caller draws its screen, gets an account number, then shows the
 * master or has its values typed over. Typed values stay in the caller's record; nothing here
 * writes to the file. Both questions about existing accounts look them up through read_master.
 */
#include "ledger/account_screen.h"

#include "common/records/display_edit.h"
#include "common/screen/amount_entry.h"
#include "common/screen/caller_form.h"
#include "common/screen/field_entry.h"
#include "common/screen/screen_conventions.h"
#include "ledger/ledger_messages.h"

namespace tb::ledger {

std::string ytd_text(Amount ytd) { return edit_number(ytd, {6, true, true, true}); }

void account_screen(LedgerCall& call, std::string_view title) {
  Terminal& t = call.terminal();
  title_line(t, title, "TODAYS DATE", edited_date(call.platform.clock.yymmdd()), 65);
  draw_caller_form(t, call.platform.form);  // the way out, from the menu
  t.put(5, 9, "ACCT. NO.");
  t.put(5, 22, "ACCT. NAME");
  t.put(5, 36, "OPEN BAL.");
  t.put(5, 51, "YTD");
  t.put(5, 58, "LAST ACTIVITY");
}

int accept_account(LedgerCall& call, int row) {
  return int(accept_number(call.terminal(), row, kAcctNoCol, 4, 0, false));
}

AccountAnswer ask_existing_account(LedgerCall& call, int row, CustRecord& master) {
  const int acct_no = accept_account(call, row);
  clear_message(call.terminal());
  if (acct_no == cust::kEndOfAccounts) return AccountAnswer::kEnd;
  // Zero is refused without a read and gets the same message as an account not on file.
  if (acct_no != 0 && read_master(call, acct_no, master)) return AccountAnswer::kFound;
  show_and_wait(call.terminal(), ledger_message::kInvalidAccount);
  return AccountAnswer::kInvalid;
}

void show_account(LedgerCall& call, int row, const CustRecord& master, bool with_date) {
  Terminal& t = call.terminal();
  t.put(row, kAcctNoCol, blank_when_zero(master.get(cust::acct_no), 4));
  t.put(row, kNameCol, master.get(cust::acct_name));
  t.put(row, kBalanceCol, balance_text(master.get(cust::balance)));
  t.put(row, kYtdCol, ytd_text(master.get(cust::ytd_amount)));
  if (with_date) t.put(row, kAsOfCol, edited_date(master.get(cust::as_of_date)));
}

// Each value already in the record is offered as the default, and each amount is put back in its
// edited form once typed.
void accept_account_values(LedgerCall& call, int row, CustRecord& master) {
  Terminal& t = call.terminal();
  master.set(cust::acct_name, accept_text(t, row, kNameCol, 10, master.get(cust::acct_name)));
  master.set(cust::balance, accept_amount(t, row, kBalanceCol, 9, master.get(cust::balance), cust::kBalanceDigits));
  t.put(row, kBalanceCol, balance_text(master.get(cust::balance)));
  master.set(cust::ytd_amount, accept_amount(t, row, kYtdCol, 6, master.get(cust::ytd_amount), cust::kYtdDigits));
  t.put(row, kYtdCol, ytd_text(master.get(cust::ytd_amount)));
}

void set_account_values(CustRecord& master, const CustRecord& typed) {
  master.set(cust::acct_name, typed.get(cust::acct_name));
  // The amounts move as stored bytes, with no conversion to a number and back.
  master.put_raw(cust::balance, typed.raw(cust::balance));
  master.put_raw(cust::ytd_amount, typed.raw(cust::ytd_amount));
}

std::optional<AccountRange> ask_account_range(LedgerCall& call, const std::function<void()>& draw_screen) {
  Terminal& t = call.terminal();
  for (;;) {
    // Every refusal below returns here, so the screen is redrawn and both numbers are asked again.
    draw_screen();
    prompt(t, ledger_message::kFirstAccount);
    const int first = int(accept_number(t, kMessageRow, ledger_message::kFirstNumberCol, 4, 0, false));
    if (first == 0) {
      show_and_wait(t, ledger_message::kInvalidAccount);
      continue;
    }
    if (first == cust::kEndOfAccounts) return std::nullopt;
    prompt(t, ledger_message::kLastAccount);
    const int last = int(accept_number(t, kMessageRow, ledger_message::kLastNumberCol, 4, 0, false));
    // A range of one account is refused: 120 to 120 fails, 120 to 121 passes. Here 9999 is an
    // ordinary upper limit, not the end, and the last account need not exist.
    if (last <= first) {
      show_and_wait(t, ledger_message::kMustExceedFirst);
      continue;
    }
    AccountRange range{first, last, {}};
    // The master read here travels with the range, so the listing starts from it without a second
    // read.
    if (read_master(call, first, range.first_master)) return range;
    show_and_wait(t, ledger_message::kInvalidAccount);
  }
}

bool read_master(LedgerCall& call, int acct_no, CustRecord& master) {
  // Any status but ok comes back as false, not only a missing account.
  return call.cust_file->read(master_key(acct_no), master).is_ok();
}

}  // namespace tb::ledger
