// Account maintenance: add, verify, delete and edit, with the screen's amount forms, the
// refused numbers and the wagers that go with a deleted account.
#include <gtest/gtest.h>

#include "ledger/ledger_run.h"
#include "support/journal_rows.h"

namespace tb::testing {
namespace {

// These four build the text by which the transcript names an accept: row, column and width. An
// account's number, name, balance and year-to-date amount are asked in that order across one row,
// so a list of them also shows which question was asked again and when the row moved on.
std::string acct_at(int r) { return "at " + std::to_string(r) + ",14 width 4"; }
std::string values_at(int r) { return "at " + std::to_string(r) + ",22 width 10"; }
std::string balance_at(int r) { return "at " + std::to_string(r) + ",35 width 9"; }
std::string ytd_at(int r) { return "at " + std::to_string(r) + ",48 width 6"; }

// Follows one new account from the keys to the stored master, the screen and the journal, so that
// the three can be checked against each other. The typed values are number, name, balance and
// year-to-date amount; 9999 in place of a number ends the function.
TEST(AccountAdd, NewMasterWithTodaysDateAndTheTypedValues) {
  // Sets the office clock to 26/12/22 10:30, which is where the expected as-of date and the date
  // in the heading come from.
  TestOffice office("2612221030");
  auto run = run_ledger(office, "08", "1", " ", {"1", "SMITH", "-1234", "-12", "9999"});
  // False means that the program finished by itself; true would mean that it was still asking when
  // the keys ran out.
  EXPECT_FALSE(run.script_ended);
  CustRecord master = office.cust(master_key(1));
  EXPECT_EQ(master.raw(cust::balance), "-001234") << "a negative balance is stored with -";
  EXPECT_EQ(master.get(cust::ytd_amount), -12);
  EXPECT_EQ(master.get(cust::acct_name), "SMITH     ");
  EXPECT_EQ(master.raw(cust::as_of_date), "261222") << "today's date from the clock";
  EXPECT_EQ(master.raw(cust::last_activity), "+000000");
  // A master uses the first 49 bytes of the 153-byte record, and the remaining 104 must be blank.
  EXPECT_EQ(master.bytes().substr(49), std::string(104, ' '));
  EXPECT_EQ(row(run, 2), row_of({{1, "TALLYBOOK"}, {24, "ACCOUNT FILE ADD"}, {52, "TODAYS DATE"}, {65, "26/12/22"}}));
  EXPECT_EQ(row(run, 5), row_of({{9, "ACCT. NO."}, {22, "ACCT. NAME"}, {36, "OPEN BAL."}, {51, "YTD"},
                                 {58, "LAST ACTIVITY"}}));
  EXPECT_EQ(row(run, 7), row_of({{17, "1"}, {22, "SMITH"}, {38, "-1,234"}, {51, "-12"}}))
      << "three spaces then -1,234; the number with its leading zeros as spaces";
  // The change is filed under the master's key, which is the account number followed by eleven
  // zeros. Each field is shown as old>new at its full width, so on an add the old side is blanks.
  EXPECT_EQ(journal_changes(office.office()),
            (std::vector<JournalChange>{{"ledger", "add", "CUSTFILE", "000100000000000",
                                         "ytd_amount=    >001r acct_name=          >SMITH      balance=       >-001234 "
                                         "as_of_date=      >261222 last_activity=       >+000000"}}))
      << "every field of the new master, -12 in four digits with the sign in the last";
}

struct AddCase {
  std::vector<std::string> typed;
  std::vector<std::string> accepts;
  // Counted from 1: the screen is examined as it stood while this accept was waiting, because a
  // message may be gone by the end of the run.
  int message_at;
  std::string message;
  const char* comment;
};

// The accept list tells a refusal from an accepted row. After 0 or an existing number the next
// question is again on row 7, with no accept in between to acknowledge the message; after a
// complete account it is on row 8.
TEST(AccountAdd, RefusedNumbersAndTheNextRow) {
  const AddCase cases[] = {
      {{"0", "9999"}, {acct_at(7), acct_at(7)}, 2, row_of({{1, "Invalid Account Number"}, {24, "... Re-Enter"}}),
       "0000 is refused without waiting, on the same row"},
      {{"5", "9999"}, {acct_at(7), acct_at(7)}, 2, row_of({{1, "Account Exists"}, {16, "... Use Edit"}}),
       "an existing account"},
      {{"6", "NEW", "", "", "9999"}, {acct_at(7), values_at(7), balance_at(7), ytd_at(7), acct_at(8)}, 5, "",
       "the next account on the next row"},
  };
  for (const auto& c : cases) {
    TestOffice office;
    office.put(account(5, "OLD", 100));
    auto run = run_ledger(office, "08", "1", " ", c.typed);
    EXPECT_EQ(accepts_of(run.transcript), c.accepts) << c.comment;
    EXPECT_EQ(rows_at_accept_of(run.transcript, c.message_at)[23], c.message) << c.comment;
    // Account 5 is on file in each case, so this also shows that trying to add its number leaves
    // the old master alone.
    EXPECT_EQ(office.cust(master_key(5)).get(cust::acct_name), "OLD       ") << c.comment;
  }
}

// Rows 7 to 21 hold fifteen accounts, so the sixteenth is the first one that has to wrap.
TEST(AccountAdd, ListStartsAgainAfterRow21) {
  TestOffice office;
  std::vector<std::string> typed;
  // Four answers for each account, the last two blank, which makes the number prompt of account n
  // accept 4 * (n - 1) counting from 0.
  for (int a = 1; a <= 16; ++a) typed.insert(typed.end(), {std::to_string(a), "N", "", ""});
  typed.push_back("9999");
  auto run = run_ledger(office, "08", "1", " ", typed);
  auto accepts = accepts_of(run.transcript);
  // Index 56 is the number prompt of account 15, on row 7 + 14 = 21; index 60 is that of account
  // 16.
  EXPECT_EQ(accepts[4 * 14], acct_at(21));
  EXPECT_EQ(accepts[4 * 15], acct_at(7)) << "after row 21 the list starts again at row 7";
  // Wrapping affects the screen and not the file: the account typed after the wrap is stored like
  // the others.
  EXPECT_TRUE(office.has_cust(master_key(16)));
}

struct VerifyCase {
  std::vector<int> accounts;  // on file
  std::vector<std::string> typed;
  std::vector<std::string> accepts;
  std::vector<std::pair<int, std::string>> rows;  // row, its text when accept `rows_at` waits
  const char* comment;
  // Needed when the text to check is a message that the following Enter takes away; the last
  // accept would then show a later screen.
  int rows_at = 0;                                  // 0: the last accept
};

// The two prompts for the range, both on the message row: first account, then last account.
const std::string kFirst = "at 24,14 width 4", kLast = "at 24,35 width 4";

struct AmountCase {
  std::vector<std::string> typed;
  std::vector<std::string> accepts;
  // The raw bytes, since the two fields hold their signs differently: the balance has a leading
  // sign and six digits, the year-to-date amount four digits with a negative marked in the last,
  // so -9999 is "999y".
  std::string balance, ytd;  // on file afterwards
  const char* comment;
};

// The limit is the number of digits a field can store, the same for both signs. A refused amount
// repeats its own question and keeps the answers already given, so the number and name are not
// typed again.
TEST(AccountAdd, AnAmountBeyondItsFieldIsRefusedAndAskedAgain) {
  const std::string too_large = row_of({{1, "Amount Too Large"}, {18, "... Re-Enter"}});
  const AmountCase cases[] = {
      {{"6", "N", "1000000", "-999999", "", "9999"}, {acct_at(7), values_at(7), balance_at(7), balance_at(7), ytd_at(7), acct_at(8)},
       "-999999", "0000", "a balance of seven digits is refused; six are taken"},
      {{"6", "N", "999999", "10000", "-9999", "9999"}, {acct_at(7), values_at(7), balance_at(7), ytd_at(7), ytd_at(7), acct_at(8)},
       "+999999", "999y", "a year-to-date amount of five digits is refused; four are taken"},
      {{"6", "N", "-1000000", "1234567", "5", "", "9999"},
       {acct_at(7), values_at(7), balance_at(7), balance_at(7), balance_at(7), ytd_at(7), acct_at(8)},
       "+000005", "0000", "asked again as often as it is too large, negative or not"},
  };
  for (const auto& c : cases) {
    TestOffice office;
    auto run = run_ledger(office, "08", "1", " ", c.typed);
    EXPECT_FALSE(run.script_ended) << c.comment;
    auto accepts = accepts_of(run.transcript);
    EXPECT_EQ(accepts, c.accepts) << c.comment;
    // Finds refusals from the accepts themselves: the same position twice running means the first
    // answer was turned down, so the message must be showing at the second. In the first case
    // accepts[3] equals accepts[2], both the balance on row 7. The index starts at 0 and
    // rows_at_accept_of counts from 1, hence the added 1.
    for (std::size_t n = 1; n + 1 < accepts.size(); ++n) {
      if (accepts[n] == accepts[n - 1]) {
        EXPECT_EQ(rows_at_accept_of(run.transcript, int(n) + 1)[23], too_large) << c.comment << " accept " << n + 1;
      }
    }
    EXPECT_EQ(rows_at_accept_of(run.transcript, int(accepts.size()))[23], "") << c.comment << ": cleared once taken";
    CustRecord master = office.cust(master_key(6));
    EXPECT_EQ(master.raw(cust::balance), c.balance) << c.comment;
    EXPECT_EQ(master.raw(cust::ytd_amount), c.ytd) << c.comment;
  }
  // The same limit when an existing account is edited. Accept 4 is the balance asked a second
  // time; the Enter that answers it must keep the 250 on file, not the refused 1000000.
  TestOffice office;
  office.put(account(5, "X", 250));
  auto run = run_ledger(office, "09", "1", " ", {"5", "", "1000000", "", "", "9999"});
  EXPECT_EQ(rows_at_accept_of(run.transcript, 4)[6].substr(34, 9), "      250") << "the field shows the balance again";
  EXPECT_EQ(office.cust(master_key(5)).raw(cust::balance), "+000250") << "editing refuses it too";
}

// The first number needs a master on file, while the last is just an upper bound and need not
// exist: 5 to 50 works with account 5 alone. A refused range waits for Enter and then goes back to
// the first prompt, so both numbers are typed again.
TEST(AccountVerify, RangesAndTheirRefusals) {
  const std::string ended = row_of({{1, "Display Ended ... "}, {19, "Enter to Continue"}});
  const VerifyCase cases[] = {
      {{5}, {"5", "5", "", "9999"}, {kFirst, kLast, "at 24,42 width 1", kFirst},
       {}, "0005 to 0005 is refused: the last must exceed the first"},
      {{5}, {"5", "4", "", "9999"}, {kFirst, kLast, "at 24,42 width 1", kFirst},
       {{24, row_of({{1, "Account # Must Exceed 1st #"}, {29, "... Re-Enter"}})}}, "a lower last number too", 3},
      {{5}, {"5", "50", ""}, {kFirst, kLast, "at 24,37 width 1"},
       {{7, row_of({{17, "5"}, {22, "ACCT5"}, {43, "0"}, {53, "0"}, {60, "26/11/01"}})}, {8, ""}, {24, ended}},
       "a range with only its first account lists it and ends"},
      {{5, 9, 12}, {"5", "12", ""}, {kFirst, kLast, "at 24,37 width 1"},
       {{7, row_of({{17, "5"}, {22, "ACCT5"}, {43, "0"}, {53, "0"}, {60, "26/11/01"}})},
        {8, row_of({{17, "9"}, {22, "ACCT9"}, {43, "0"}, {53, "0"}, {60, "26/11/01"}})},
        {9, row_of({{16, "12"}, {22, "ACCT12"}, {43, "0"}, {53, "0"}, {60, "26/11/01"}})}},
       "missing numbers are skipped without a gap"},
      {{9}, {"5", "12", "", "9999"}, {kFirst, kLast, "at 24,37 width 1", kFirst}, {},
       "a first account without a master is refused and the function starts again"},
      {{}, {"0", "", "9999"}, {kFirst, "at 24,37 width 1", kFirst}, {}, "0000 is refused"},
  };
  for (const auto& c : cases) {
    TestOffice office;
    for (int a : c.accounts) office.put(account(a, "ACCT" + std::to_string(a), 0));
    auto run = run_ledger(office, "09", "1", "V", c.typed);
    EXPECT_FALSE(run.script_ended) << c.comment;
    auto accepts = accepts_of(run.transcript);
    EXPECT_EQ(accepts, c.accepts) << c.comment;
    // Zero in rows_at picks the last accept, which for a listing is the pause at its end, while
    // the accounts are still on the screen.
    auto rows = rows_at_accept_of(run.transcript, c.rows_at ? c.rows_at : int(accepts.size()));
    // Rows are numbered from 1 as on the screen, and the vector from 0.
    for (const auto& [r, text] : c.rows) EXPECT_EQ(rows[r - 1], text) << c.comment << " row " << r;
  }
}

// Rows 7 to 22 hold 16 accounts, so 20 accounts make one full page and one of four. The two blank
// answers are the Enter at the pause and the Enter at the end.
TEST(AccountVerify, FillsRows7To22ThenPausesWithMore) {
  TestOffice office;
  // The balance has one digit more than its field, so the leading 1 is dropped: -1234567 is listed
  // as -234,567.
  for (int a = 1; a <= 20; ++a) office.put(account(a, "A", -1234567));
  auto run = run_ledger(office, "09", "1", "V", {"1", "20", "", ""});
  const std::vector<std::string> expected{kFirst, kLast, "at 24,16 width 1", "at 24,37 width 1"};
  EXPECT_EQ(accepts_of(run.transcript), expected);
  auto at_more = rows_at_accept_of(run.transcript, 3);
  EXPECT_EQ(at_more[23], "More ... Enter");
  EXPECT_EQ(at_more[21].substr(13, 4), "  16") << "the 16th account on row 22";
  EXPECT_EQ(at_more[21].substr(34, 9), " -234,567") << "the balance keeps its six digits on file";
  auto at_end = rows_at_accept_of(run.transcript, 4);
  EXPECT_EQ(at_end[6].substr(13, 4), "  17") << "the 17th on row 7 of the cleared list";
  EXPECT_EQ(at_end[9].substr(13, 4), "  20");
  // Row 11 must be blank: the second page ends with account 20 on row 10, and nothing from the
  // full first page may be left below it.
  EXPECT_EQ(at_end[10], "");
}

// Account 5 has wagers on two teams and two under the same team, so the removal has to go through
// all its keys and not stop after the first. Accounts 4 and 6 lie on either side of it in key
// order, and their masters and wagers, like the anchor record, show that it starts and stops at
// the right place.
TEST(AccountDeletion, ZeroBalanceRemovesTheMasterAndEveryWagerOfTheAccountOnly) {
  TestOffice office;
  office.put(anchor_record());
  office.put(account(4, "BEFORE", 0));
  office.put(straight_bet({.acct_no = 4}, '1', 101, 0, 50));
  office.put(account(5, "GONE", 0));
  office.put(straight_bet({.acct_no = 5}, '1', 101, 0, 50));
  office.put(straight_bet({.acct_no = 5, .seq = 2}, '1', 101, 0, 50));
  office.put(straight_bet({.acct_no = 5}, '1', 203, 0, 50));
  office.put(account(6, "AFTER", 0));
  office.put(straight_bet({.acct_no = 6}, '1', 101, 0, 50));
  auto run = run_ledger(office, "09", "1", "D", {"5", "", "9999"});
  // The one accept between the two number prompts is the Enter after the message; a confirmation
  // question would add another.
  const std::vector<std::string> expected{acct_at(7), "at 24,40 width 1", acct_at(7)};
  EXPECT_EQ(accepts_of(run.transcript), expected) << "no question for a zero balance";
  EXPECT_EQ(rows_at_accept_of(run.transcript, 2)[23], row_of({{1, "Account Deleted"}, {17, "... Enter to Continue"}}));
  EXPECT_FALSE(office.has_cust(master_key(5)));
  EXPECT_FALSE(office.has_cust(wager_key(5, kDate, Sport('1'), 101, 1)));
  EXPECT_FALSE(office.has_cust(wager_key(5, kDate, Sport('1'), 101, 2)));
  EXPECT_FALSE(office.has_cust(wager_key(5, kDate, Sport('1'), 203, 1)));
  for (const auto& key : {std::string(cust::kAnchorKey), master_key(4), wager_key(4, kDate, Sport('1'), 101, 1), master_key(6),
                          wager_key(6, kDate, Sport('1'), 101, 1)})
    EXPECT_TRUE(office.has_cust(key)) << key;
  // One journal entry stands for the whole deletion. The wagers get no entries of their own but
  // are summed up at the end of the master's: three of them, 3 x 50 = 150 staked.
  EXPECT_EQ(journal_changes(office.office()),
            (std::vector<JournalChange>{{"ledger", "delete", "CUSTFILE", "000500000000000",
                                         "ytd_amount=0000>     acct_name=GONE      >           balance=+000000>        "
                                         "as_of_date=261101>       last_activity=+000000>        wagers=3 stakes=150"}}))
      << "the master's fields gone, and the three wagers of 50 that went with it";
}

struct DeleteCase {
  std::vector<std::string> typed;
  // Applies to the master and its wager together; a case that removed one and kept the other would
  // fail.
  bool deleted;
  std::vector<std::string> accepts;
  const char* comment;
};

// A balance in either direction is money outstanding, so the deletion waits for a clear answer.
// Only upper-case Y and N are taken: with y, n, Enter and N the question appears four times, and
// then nothing is deleted.
TEST(AccountDeletion, BalanceNotZeroNeedsAnUpperCaseY) {
  const std::string question = "at 24,49 width 1";
  const DeleteCase cases[] = {
      {{"5", "Y", "", "9999"}, true, {acct_at(7), question, "at 24,40 width 1", acct_at(7)}, "Y deletes"},
      {{"5", "N", "9999"}, false, {acct_at(7), question, acct_at(7)}, "N starts again without deleting"},
      {{"5", "y", "n", "", "N", "9999"}, false, {acct_at(7), question, question, question, question, acct_at(7)},
       "lower case and Enter alone are asked again"},
      {{"0", "", "9999"}, false, {acct_at(7), "at 24,37 width 1", acct_at(7)}, "0000 is refused"},
      {{"7", "", "9999"}, false, {acct_at(7), "at 24,37 width 1", acct_at(7)}, "an account without a master"},
  };
  for (const auto& c : cases) {
    TestOffice office;
    office.put(account(5, "OWES", -120));
    // The wager shows that answering N leaves an account's wagers in place as well as its master.
    office.put(straight_bet({.acct_no = 5}, '1', 101, 0, 50));
    auto run = run_ledger(office, "09", "1", "D", c.typed);
    EXPECT_EQ(accepts_of(run.transcript), c.accepts) << c.comment;
    EXPECT_EQ(office.has_cust(master_key(5)), !c.deleted) << c.comment;
    EXPECT_EQ(office.has_cust(wager_key(5, kDate, Sport('1'), 101, 1)), !c.deleted) << c.comment;
  }
  // The keys stop after the account number, so the run ends at the unanswered question and the
  // final screen still shows both it and the account's row.
  TestOffice office;
  office.put(account(5, "OWES", -120));
  auto run = run_ledger(office, "09", "1", "D", {"5"});
  EXPECT_EQ(run.screen.row_text(24), row_of({{1, "Account Balance IS NOT ZERO"}, {29, "... Continue (Y/N)"}}));
  EXPECT_EQ(run.screen.row_text(7), row_of({{17, "5"}, {22, "OWES"}, {40, "-120"}, {53, "0"}, {60, "26/11/01"}}));
}

// Editing rewrites the name and the two amounts and must carry over the fields it does not ask
// for. The master starts with an as-of date and a last activity unlike those a new account gets,
// so a record built afresh would be noticed.
TEST(AccountEditing, KeepsTheAsOfDateAndTheLastActivity) {
  TestOffice office;
  office.put(account(5, "OLDNAME", 100, 7, "261015", -250));
  auto run = run_ledger(office, "09", "1", " ", {"5", "NEWNAME", "-50", "", "9999"});
  const std::vector<std::string> expected{acct_at(7), values_at(7), balance_at(7), ytd_at(7), acct_at(8)};
  EXPECT_EQ(accepts_of(run.transcript), expected);
  // Taken at the name prompt, before anything is typed over, so the row still shows what was on
  // file.
  auto at_name = rows_at_accept_of(run.transcript, 2);
  EXPECT_EQ(at_name[6], row_of({{17, "5"}, {22, "OLDNAME"}, {41, "100"}, {53, "7"}})) << "values shown before typing";
  CustRecord master = office.cust(master_key(5));
  EXPECT_EQ(master.get(cust::acct_name), "NEWNAME   ");
  EXPECT_EQ(master.raw(cust::balance), "-000050");
  EXPECT_EQ(master.get(cust::ytd_amount), 7) << "Enter alone keeps the value shown";
  EXPECT_EQ(master.raw(cust::as_of_date), "261015");
  EXPECT_EQ(master.raw(cust::last_activity), "-000250");
}

// Zero and a number without a master are refused alike: a message that waits for Enter, then the
// number prompt again on row 7. Adding an account differs, since there a refused number is asked
// again at once.
TEST(AccountEditing, RefusedNumbersStayOnTheSameRow) {
  TestOffice office;
  office.put(account(5, "X", 0));
  auto run = run_ledger(office, "09", "1", "E", {"0", "", "8", "", "9999"});
  const std::vector<std::string> expected{acct_at(7), "at 24,37 width 1", acct_at(7), "at 24,37 width 1",
                                          acct_at(7)};
  EXPECT_EQ(accepts_of(run.transcript), expected);
  // Accept 4 is the pause after 8, an account that is not on file; it gets the invalid-number
  // message and not one of its own.
  EXPECT_EQ(rows_at_accept_of(run.transcript, 4)[23], row_of({{1, "Invalid Account Number"}, {24, "... Re-Enter"}}));
}

}  // namespace
}  // namespace tb::testing
