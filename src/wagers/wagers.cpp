// The order of one call of wager entry: the start marker, the schedule-date dialog, the
// odds of every sport, then account after account until 9999.
#include "wagers/wagers.h"

#include "common/records/display_edit.h"
#include "common/screen/claim_message.h"
#include "common/screen/date_dialog.h"
#include "common/screen/field_entry.h"
#include "common/screen/screen_conventions.h"
#include "common/storage/date_claim.h"
#include "wagers/cancel_screen.h"
#include "wagers/entry_fields.h"
#include "wagers/entry_messages.h"
#include "wagers/multi_team_wager.h"
#include "wagers/recap.h"
#include "wagers/risk_line.h"
#include "wagers/round_robin_entry.h"

namespace tb::wagers {
namespace {

constexpr int kAcctWidth = 4;
constexpr NumberEdit kYtdEdit{5, true, false, true};

namespace account_col {
inline constexpr int kNumber = 13;
inline constexpr int kName = 22;
inline constexpr int kYtd = 34;
inline constexpr int kBalance = 43;
inline constexpr int kNegative = 54;
inline constexpr int kLastActivity = 57;
}  // namespace account_col

void show_account_line(Terminal& terminal, int acct_no, const CustRecord& master) {
  Amount balance = master.get(cust::balance);
  terminal.put(kAccountRow, account_col::kNumber, zero_suppressed(acct_no, kAcctWidth));
  terminal.put(kAccountRow, account_col::kName, master.get(cust::acct_name));
  terminal.put(kAccountRow, account_col::kYtd, edit_number(master.get(cust::ytd_amount), kYtdEdit));
  terminal.put(kAccountRow, account_col::kBalance, balance_text(balance));
  terminal.put(kAccountRow, account_col::kNegative, balance < 0 ? "*" : " ", Emphasis::kBright);
  terminal.put(kAccountRow, account_col::kLastActivity, balance_text(master.get(cust::last_activity)));
}

// What the account line shows right of the number, blanked when no account stands there.
void clear_account_line(Terminal& terminal) {
  constexpr int kEnd = account_col::kLastActivity + kBalanceEdit.width;
  terminal.put(kAccountRow, account_col::kName, std::string(kEnd - account_col::kName, ' '));
}

// The account typed, until one is on file; false for 9999.
bool account_step(EntrySession& session) {
  EntryDialog& dialog = session.dialog;
  EntryFiles& files = session.files;
  Terminal& terminal = dialog.terminal;
  for (;;) {
    dialog.choice = 0;
    dialog.function_key = FunctionKey::kNone;
    clear_entry_rows(terminal, dialog.date_text);
    clear_prompt_line(terminal);
    files.acct_no = int(accept_number(terminal, kAccountRow, account_col::kNumber, kAcctWidth, 0, false));
    clear_message_line(terminal);
    if (files.acct_no == cust::kEndOfAccounts) return false;
    dialog.entry_list.clear();
    CustRecord master;
    if (!files.accounts.read(master_key(files.acct_no), master).is_ok()) {
      show(terminal, message::kNoSuchAccount);
      clear_account_line(terminal);
      continue;
    }
    show_account_line(terminal, files.acct_no, master);
    dialog.entry_line = kLineBeforeFirstLeg;
    return true;
  }
}

void leave_account(EntryDialog& dialog) {
  dialog.terminal.put(kAccountRow, account_col::kNumber, std::string(kAcctWidth, ' '));
  show_and_wait(dialog.terminal, message::kEnterToContinue);
  dialog.entry_line = kLineBeforeFirstLeg;
}

// "How Many Teams:": the count when it is one the kind takes, else its message.
std::optional<int> ask_team_count(EntryDialog& dialog, WagerChoice choice) {
  Terminal& terminal = dialog.terminal;
  prompt_at(terminal, ask::kHowManyTeams);
  int count = int(accept_number(terminal, kMessageLine, ask::kHowManyTeamsCol, 1, 0, false));
  int most = choice == WagerChoice::kParlay ? 6 : 5;
  if (count < 2 || count > most) {
    show(terminal, choice == WagerChoice::kParlay ? message::kEntryMustBe26 : message::kEntryMustBe25);
    return std::nullopt;
  }
  clear_message_line(terminal);
  show_team_count(dialog, dialog.entry_line + 1, count);
  return count;
}

AfterWager take_wager(EntrySession& session, WagerChoice choice) {
  int team_count = 0;
  if (choice == WagerChoice::kParlay || choice == WagerChoice::kTeaser) {
    std::optional<int> count = ask_team_count(session.dialog, choice);
    if (!count) return AfterWager::kNextChoice;
    team_count = *count;
  }
  if (choice == WagerChoice::kRoundRobin) return enter_round_robin(session);
  std::optional<FirstLeg> leg = first_leg_step(session, choice, team_count);
  if (!leg) return AfterWager::kNextChoice;
  bool baseball = leg->sport.is_baseball();
  if (team_count == 0)
    return baseball ? enter_baseball_straight_or_total(session, *leg, choice)
                    : enter_straight_or_total(session, *leg, choice);
  return baseball ? enter_baseball_parlay(session, *leg, team_count)
                  : enter_parlay_or_teaser(session, *leg, choice, team_count);
}

// Another terminal deleted the account, its wagers with it, while a wager was typed for it:
// nothing is left to recap, and the account number is asked again.
void account_gone(EntryDialog& dialog) {
  clear_risk_and_win(dialog);
  show(dialog.terminal, message::kNoSuchAccount);
  clear_account_line(dialog.terminal);
}

// The wager choices of one account, until the recap (or until the account is gone).
void serve_account(EntrySession& session) {
  EntryDialog& dialog = session.dialog;
  Terminal& terminal = dialog.terminal;
  for (;;) {
    clear_prompt_line(terminal);
    clear_risk_and_win(dialog);
    const Amount before = dialog.choice;
    dialog.choice = accept_number(terminal, kChoiceRow, kChoiceCol, 1, dialog.choice);
    clear_message_line(terminal);
    if (WagerChoice(dialog.choice) == WagerChoice::kBoard && dialog.board) {
      // Looked at and left: the choice field offers the wager kind it offered before.
      dialog.board(session.files.sched_date, dialog.sport());
      dialog.choice = before;
      continue;
    }
    if (WagerChoice(dialog.choice) == WagerChoice::kRecap) break;
    if (dialog.choice < Amount(WagerChoice::kStraight) || dialog.choice > Amount(WagerChoice::kRoundRobin)) continue;
    if (dialog.choice >= Amount(WagerChoice::kParlay) && session.files.layoff()) {
      show_and_wait(terminal, message::kBarred);
      continue;
    }
    AfterWager after = take_wager(session, WagerChoice(dialog.choice));
    if (after == AfterWager::kAccountGone) return account_gone(dialog);
    if (after == AfterWager::kRecap) break;
  }
  clear_risk_and_win(dialog);
  show_recap(session);
  leave_account(dialog);
}

}  // namespace

void take_wagers(Platform& platform, CallParameters& params) {
  const std::string& sched_date = params.sched_date;
  EntrySession session(platform, params.sport);
  EntryFiles& files = session.files;
  start_marker(platform.terminal, "WAGERS/");
  files.sched_date = schedule_date_dialog(platform.terminal, DateDialog::kWagers, sched_date);
  session.dialog.date_text = edited_date(files.sched_date);
  draw_caller_form(platform.terminal, platform.form);
  // No settlement of the date may grade it while its wagers are being taken.
  const DateClaim claim(platform.office, DateWork::kWagerEntry, files.sched_date);
  if (claim_held_or_told(platform.terminal, claim)) {
    files.odds = load_odds_table(files.lines);
    while (account_step(session)) serve_account(session);
  }
}

namespace {
// The first parameter that selects the cancel; wager entry reads none.
constexpr std::string_view kCancelCode = "C";
}  // namespace

const Program& program() {
  // The entry confirms or changes its date in its own dialog.
  static const FunctionTable functions{
      {"01", "WAGER ENTRY", "", "", true, {Ask::kSport}, "9999 Ends"},
      {"01C", "CANCEL A WAGER", kCancelCode, "", false, {Ask::kScheduleDate}, "9999 Ends"},
  };
  static const Program wagers_program{
      "wagers",
      {{Parameter::kCode, "  ", "C cancels a wager of the date; anything else takes wagers"},
       {Parameter::kSchedDate, "", "schedule date YYMMDD, offered in its own dialog"},
       {Parameter::kSport, "1", "sport code 1 to 7, handed back as the last sport typed"}},
      [](Platform& platform, CallParameters& params) {
        if (params.code == kCancelCode) cancel_wagers(platform, params);
        else take_wagers(platform, params);
      },
      &functions,
      "wager entry at the counter, account after account; 9999 ends",
  };
  return wagers_program;
}

}  // namespace tb::wagers
