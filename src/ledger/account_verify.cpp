// Account verify ("09" "V"): the accounts of a range listed one a row, the missing numbers
// left out without a gap, with a pause each time the list rows are full.
#include "common/field_entry.h"
#include "common/list_rows.h"
#include "common/screen_conventions.h"
#include "ledger/account_screen.h"
#include "ledger/ledger_messages.h"

namespace tb {
namespace {

constexpr int kLastListRow = 22;

// The range from its first account, which exists, to the last number.
void list_range(LedgerCall& call, int acct_no, int last, CustRecord master) {
  Terminal& t = call.terminal();
  int row = kFirstAccountRow;
  for (;;) {
    show_account(call, row, master, true);
    if (row > kLastAccountRow) {
      show_and_wait(t, ledger_message::kMore);
      clear_rows(t, kFirstAccountRow, kLastListRow);
      row = kFirstAccountRow - 1;
    }
    ++row;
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
  Terminal& t = call.terminal();
  for (;;) {
    account_screen(call, "ACCOUNT FILE VERIFY");
    prompt(t, ledger_message::kFirstAccount);
    const int first = int(accept_number(t, kMessageRow, ledger_message::kFirstNumberCol, 4, 0, false));
    if (first == 0) {
      show_and_wait(t, ledger_message::kInvalidAccount);
      continue;
    }
    if (first == kEndAccount) return;
    prompt(t, ledger_message::kLastAccount);
    const int last = int(accept_number(t, kMessageRow, ledger_message::kLastNumberCol, 4, 0, false));
    if (last <= first) {
      show_and_wait(t, ledger_message::kMustExceedFirst);
      continue;
    }
    CustRecord master;
    if (!read_master(call, first, master)) {
      show_and_wait(t, ledger_message::kInvalidAccount);
      continue;
    }
    return list_range(call, first, last, master);
  }
}

}  // namespace tb
