// Account activity ("B"): for one account after another, the master line and every wager
// of the working date with its stake, line, result and entry time, the legs of a parlay
// or teaser below it, and the sum of the results. Reads only. The fixed headings around
// the fields are the screen form's, not drawn here. Nothing of one account stays on the
// screen under another's number, and 9999 ends the function at the account prompt and at
// a page's pause alike.
#include "common/records/display_edit.h"
#include "common/records/wager.h"
#include "common/screen/caller_form.h"
#include "common/screen/date_dialog.h"
#include "common/screen/field_entry.h"
#include "common/screen/list_pager.h"
#include "common/screen/screen_conventions.h"
#include "review/activity_lines.h"
#include "review/activity_rows.h"
#include "review/review_call.h"

namespace tb::review {
namespace {

constexpr int kMessageLine = 19;
constexpr int kMasterRow = 22;
constexpr int kMasterTextCol = 22;  // the name, the first field after the account number
constexpr int kFirstWagerRow = 7;
constexpr int kLastWagerRow = 17;
constexpr int kTotalCol = 43;
constexpr int kPauseCol = 31;
// Wide enough for the 9999 that ends the function.
constexpr int kPauseWidth = 4;
// The total of the results is only shown: eight columns, signed, with its commas; a total of
// more digits keeps the field's last column and grows left, as every shown figure does.
constexpr NumberEdit kTotalEdit{.width = 8, .thousands = true, .is_signed = true};

class ActivityDisplay {
 public:
  ActivityDisplay(Terminal& terminal, std::string_view date) : t_(terminal), date_(date) {}

  // The account's wagers of the working date, from the record after its master; false
  // when 9999 was typed at a pause.
  bool show_wagers(CustFile& cust_file, Amount acct_no) {
    CustRecord wager;
    while (cust_file.read_next(wager).is_ok() && wager.get(cust::acct_no) == acct_no) {
      if (wager.get(cust::wager_date) != date_ || !is_action(wager)) continue;
      if (!show_wager(wager)) return false;
    }
    return true;
  }

  void show_end() {
    if (!found_) t_.put(11, 25, "No Activity Recorded", Emphasis::kAlert);
    t_.clear_row(kMessageLine);
    t_.put(kMessageLine, 13, "Display Complete", Emphasis::kBright);
    t_.put(kMessageLine, 29, " ...   Total: ", Emphasis::kBright);
    const PlacedFigure total = place_figure(total_, kTotalEdit, kTotalCol);
    t_.put(kMessageLine, total.col, total.text, Emphasis::kBright);
  }

 private:
  bool show_wager(const CustRecord& wager) {
    found_ = true;
    total_ += wager.get(cust::result_amount);
    const bool baseball = Sport::of(wager.get(cust::sport_code)).is_baseball();
    if (!show_line(rows_.wager(), baseball ? baseball_wager_line_texts(wager) : wager_line_texts(wager))) return false;
    const int legs = baseball ? baseball_further_legs(wager) : further_legs(wager);
    for (int j = 1; j <= legs; ++j)
      if (!show_line(rows_.leg(), baseball ? baseball_leg_line_texts(wager, j + 1) : leg_line_texts(wager, j)))
        return false;
    return true;
  }

  // The line, then the pause when it filled the page; false when 9999 was typed at it.
  bool show_line(ActivityRows::Place place, const RowTexts& texts) {
    put_row(t_, place.row, texts);
    if (!place.page_full) return true;
    t_.put(kMessageLine, 13, "Enter to Continue", Emphasis::kBright);
    const std::string answer = accept_text(t_, kMessageLine, kPauseCol, kPauseWidth, "");
    if (read_digits(answer) == cust::kEndOfAccounts) return false;
    t_.clear_row(kMessageLine);
    clear_rows(t_, kFirstWagerRow, kLastWagerRow);
    return true;
  }

  Terminal& t_;
  std::string_view date_;
  ActivityRows rows_;
  bool found_ = false;
  Amount total_ = 0;
};

// The account shown before: its master line right of the number typed, its wager lines.
void clear_account(Terminal& t) {
  t.put(kMasterRow, kMasterTextCol, std::string(kColumns - kMasterTextCol + 1, ' '));
  clear_rows(t, kFirstWagerRow, kLastWagerRow);
}

// The master line of row 22, the "*" beside a balance below zero.
void show_master(Terminal& t, const CustRecord& master) {
  put_row(t, kMasterRow, master_line_texts(master));
  if (shows_negative_balance(master)) t.put(kMasterRow, 54, "*", Emphasis::kBright);
}

}  // namespace

void account_activity(ReviewCall& call) {
  Terminal& t = call.terminal();
  start_marker(t, "BETWATCH/");
  draw_caller_form(t, call.platform.form);  // the way out, from the menu
  const std::string date = schedule_date_dialog(t, DateDialog::kReview, call.sched_date);
  for (;;) {
    const Amount acct_no = accept_number(t, kMasterRow, 13, 4, 0, false);
    t.clear_row(kMessageLine);
    t.put(kMasterRow, 54, " ");
    if (acct_no == cust::kEndOfAccounts) return;
    CustRecord master;
    if (!call.cust_file.read(master_key(int(acct_no)), master).is_ok()) {
      clear_account(t);
      t.put(kMessageLine, 13, "No Such Account", Emphasis::kBright);
      continue;
    }
    show_master(t, master);
    t.put(3, 70, std::string(kColumns - 69, ' '));
    clear_rows(t, kFirstWagerRow, kLastWagerRow);
    ActivityDisplay display(t, date);
    if (!display.show_wagers(call.cust_file, acct_no)) return;
    display.show_end();
  }
}

}  // namespace tb::review
