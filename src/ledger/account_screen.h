// The screen of the four account functions: the title line with "TODAYS DATE" from the
// clock, the column headings of row 5, and one account a list row from row 7. The amount
// forms are those the summary printout uses too.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/records/cust_record.h"
#include "common/screen/list_pager.h"
#include "ledger/ledger_call.h"

namespace tb::ledger {

// Add and edit take one account a row from row 7; after row 21 the rows are cleared (to
// row 22) and the list starts again at row 7.
inline constexpr ListRows kAccountEntryRows{7, 21, 22};
inline constexpr int kFirstAccountRow = kAccountEntryRows.first;

// Columns of an account's list row.
inline constexpr int kAcctNoCol = 14;
inline constexpr int kNameCol = 22;
inline constexpr int kBalanceCol = 35;
inline constexpr int kYtdCol = 48;
inline constexpr int kAsOfCol = 60;

// The year-to-date amount in 6 positions, grouped in thousands with a floating "-", zero
// shown as "0" (the balance takes the shared balance edit).
std::string ytd_text(Amount ytd);

// Title line with today's date from the clock, then the column headings.
void account_screen(LedgerCall& call, std::string_view title);
// Takes an account number at (row, 14), shown with its leading zeros as spaces.
int accept_account(LedgerCall& call, int row);
// Takes an account number at (row, 14) and reads its master: kEnd for 9999; kInvalid,
// after "Invalid Account Number" and its pause, when the account is not on file.
enum class AccountAnswer { kFound, kInvalid, kEnd };
AccountAnswer ask_existing_account(LedgerCall& call, int row, CustRecord& master);
// The account's name, balance and year-to-date amount on the row (and the as-of date).
void show_account(LedgerCall& call, int row, const CustRecord& master, bool with_date);
// Takes the name, the balance and the year-to-date amount typed over those shown.
void accept_account_values(LedgerCall& call, int row, CustRecord& master);
// The three values the operator types (name, balance, year-to-date) from `typed` onto
// `master`; every other byte of `master` stays.
void set_account_values(CustRecord& master, const CustRecord& typed);
// A range of accounts to list or print: its first account exists.
struct AccountRange {
  int first, last;
  CustRecord first_master;
};
// Draws the screen, then asks "1st Acct # ?" and the last account until the range is valid;
// nothing when the operator ends the function with 9999.
std::optional<AccountRange> ask_account_range(LedgerCall& call, const std::function<void()>& draw_screen);
// Reads an account master; false when the account does not exist.
bool read_master(LedgerCall& call, int acct_no, CustRecord& master);

}  // namespace tb::ledger
