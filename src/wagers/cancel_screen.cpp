/*
 * Takes an account number, then a wager key under it, and shows the wager before asking whether to
 * cancel it, round after round. The form is drawn once, and each round that reaches a wager key
 * blanks the wager rows at its end, so the next wager starts on empty rows. The code here only
 * reads records: the change itself is left to cancel_wager, whose outcome is turned into one
 * message. The date claim comes before the files are opened and lasts until the function returns.
 */
#include "wagers/cancel_screen.h"

#include "common/records/display_edit.h"
#include "common/screen/claim_message.h"
#include "common/screen/field_entry.h"
#include "common/screen/message.h"
#include "common/screen/screen_conventions.h"
#include "common/storage/date_claim.h"
#include "wagers/recap.h"
#include "wagers/wager_cancel.h"

namespace tb::wagers {
namespace {

constexpr int kAccountRow = 8, kKeyRow = 10, kWagerRow = 13, kLastWagerRow = 18;
constexpr int kAccountCol = 13, kNameCol = 20, kSportCol = 13, kTeamCol = 25, kSeqCol = 36;
constexpr int kConfirmCol = 28;

constexpr Emphasis kAlert = Emphasis::kAlert, kBright = Emphasis::kBright;
// Each part gives its column and text, and the last number is where the key is awaited. "No Such
// Account" fills columns 1 to 15, so its second part starts at 16 and ends at 28, and the key is
// taken at 30. A changed text needs these columns counted again.
constexpr Message kNoSuchAccount{{1, "No Such Account", kAlert}, {16, " ... Re-Enter", kBright}, 30};
constexpr Message kNoSuchWager{{1, "No Such Wager", kAlert}, {14, " ... Re-Enter", kBright}, 28};
constexpr Message kGraded{{1, "Wager Graded", kAlert}, {13, " ... Regrade Its Date Instead", kBright}, 43};
constexpr Message kNotOpen{{1, "Wager Not Open", kAlert}, {15, " ... Not Cancelled", kBright}, 34};
constexpr Message kNotJournaled{{1, "Wager Taken Before The Journal", kAlert}, {31, " ... Not Cancelled", kBright}, 50};
constexpr Message kCounterFull{{1, "Game Action Full", kAlert}, {17, " ... Not Cancelled", kBright}, 36};
constexpr Message kCancelled{{1, "Wager Cancelled", kBright}, {16, " ... Enter to Continue", kBright}, 39};
constexpr MessagePart kConfirm{1, "Cancel This Wager ?  (Y/N)", kBright};

void draw_form(Terminal& t, std::string_view sched_date) {
  title_line(t, "CANCEL A WAGER", "SCHEDULE DATE", edited_date(sched_date));
  t.put(kAccountRow, 2, "Account #", kBright);
  t.put(kKeyRow, 2, "Sport", kBright);
  t.put(kKeyRow, 17, "Team #", kBright);
  t.put(kKeyRow, 31, "Seq", kBright);
}

void clear_wager(Terminal& t) {
  for (int row = kWagerRow; row <= kLastWagerRow; ++row) t.put(row, 1, std::string(kColumns, ' '));
}

// kCounterFull leaves the switch for the return below, so every path returns a message. The
// references stay valid because the messages are constants of the file.
const Message& told(CancelOutcome outcome) {
  switch (outcome) {
    case CancelOutcome::kCancelled: return kCancelled;
    case CancelOutcome::kNoSuchWager: return kNoSuchWager;
    case CancelOutcome::kGraded: return kGraded;
    case CancelOutcome::kNotOpen: return kNotOpen;
    case CancelOutcome::kNotJournaled: return kNotJournaled;
    case CancelOutcome::kCounterFull: break;
  }
  return kCounterFull;
}

// The wager's key typed after its account: sport, team number, sequence digit (1 offered).
std::string typed_key(Terminal& t, int acct_no, std::string_view sched_date) {
  const char sport = accept_answer(t, kKeyRow, kSportCol);
  const Amount team_no = accept_number(t, kKeyRow, kTeamCol, 3, 0);
  const Amount seq = accept_number(t, kKeyRow, kSeqCol, 1, 1);
  return wager_key(acct_no, sched_date, Sport(sport), int(team_no), int(seq));
}

// One wager of the account: shown, confirmed, cancelled; what came of it told.
void cancel_one(Platform& platform, LineFile& lines, CustFile& accounts, int acct_no, std::string_view sched_date) {
  Terminal& t = platform.terminal;
  const std::string key = typed_key(t, acct_no, sched_date);
  CustRecord wager;
  // This read is for the display only; cancel_wager is given the key, not the record shown.
  if (!accounts.read(key, wager).is_ok()) return show_and_wait(t, kNoSuchWager);
  show_in_recap_form(t, kWagerRow, wager);
  clear_message(t);
  prompt(t, kConfirm);
  // An answer other than 'Y' leaves the wager as it is and goes back for the next account.
  if (ask_yes_no(t, kMessageRow, kConfirmCol) != 'Y') return clear_message(t);
  show_and_wait(t, told(cancel_wager(platform, lines, accounts, key)));
}

}  // namespace

void cancel_wagers(Platform& platform, const CallParameters& params) {
  Terminal& t = platform.terminal;
  const std::string& sched_date = params.sched_date;
  draw_form(t, sched_date);
  // No settlement may grade the date while one of its wagers is being cancelled.
  const DateClaim claim(platform.office, DateWork::kWagerEntry, sched_date);
  // Without the claim nothing is opened or asked.
  if (!claim_held_or_told(t, claim)) return;
  LineFile lines(platform.office);
  CustFile accounts(platform.office);
  for (;;) {
    const Amount acct_no = accept_number(t, kAccountRow, kAccountCol, 4, 0);
    // The end number is tested before the read, so it is never looked up as an account.
    if (acct_no == cust::kEndOfAccounts) return;
    // The old name is blanked first, or a number not on file would stand beside the previous
    // account's name.
    t.put(kAccountRow, kNameCol, std::string(cust::acct_name.length, ' '));
    CustRecord master;
    if (!accounts.read(master_key(int(acct_no)), master).is_ok()) {
      show_and_wait(t, kNoSuchAccount);
      continue;
    }
    t.put(kAccountRow, kNameCol, master.get(cust::acct_name));
    cancel_one(platform, lines, accounts, int(acct_no), sched_date);
    clear_wager(t);
  }
}

}  // namespace tb::wagers
