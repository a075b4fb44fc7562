// The action report ("15" "C"): every wager of the schedule date, account by account, with
// its game, team, type, line, amount wagered and won or lost, a totals line per account
// and the grand total. Read straight from the account file; nothing is written.
#include "common/printer/page_control.h"
#include "common/printer/print_job_end.h"
#include "common/printer/print_line.h"
#include "common/records/display_edit.h"
#include "common/records/wager.h"
#include "common/screen/screen_conventions.h"
#include "common/storage/account_date_walk.h"
#include "setup/action_lines.h"
#include "setup/report_start.h"
#include "setup/reports.h"

namespace tb::setup {
namespace {

struct Totals {
  Amount wagered = 0;
  Amount won_lost = 0;
};

class ActionReport {
 public:
  ActionReport(PrintJob& job, std::string_view date)
      : date_(date), page_(job, [this] { print_headings(); }) {}

  void master(const CustRecord& record) {
    const Amount acct = record.get(cust::acct_no);
    if (acct == previous_) return;
    if (first_account_) page_.begin();
    else print_account_totals();
    first_account_ = false;
    name_ = record.get(cust::acct_name);
    first_line_ = true;
    previous_ = acct;
  }

  void wager(const CustRecord& record) {
    const WagerLines w = action_lines(record, name_, first_line_);
    for (const PrintLine& line : w.lines) page_.print(1, line);
    first_line_ = false;
    account_.wagered += w.wagered;
    account_.won_lost += w.won_lost;
    grand_.wagered += w.wagered;
    grand_.won_lost += w.won_lost;
  }

  void finish() {
    print_account_totals();
    page_.print(1, action_totals_line("G.TOTAL", grand_.wagered, grand_.won_lost));
    page_.end();
  }

 private:
  void print_headings() {
    page_.print(3, PrintLine().at(6, "TALLYBOOK").at(31, "ACTION REPORT").at(58, "FOR:").at(63, edited_date(date_)));
    page_.print(3, PrintLine()
                       .at(5, "ACCT")
                       .at(13, "NAME")
                       .at(24, "GAME")
                       .at(32, "TEAM")
                       .at(42, "TYP")
                       .at(50, "LINE")
                       .at(58, "WAGERED")
                       .at(68, "WON/LST"));
  }

  // An account that took nothing on the date prints no totals. Its totals start again
  // from zero all the same, so they never run into the next account's.
  void print_account_totals() {
    if (account_.wagered > 0) {
      page_.print(1, action_totals_line("TOTALS", account_.wagered, account_.won_lost));
      page_.print(2, PrintLine());
    }
    account_ = {};
  }

  std::string date_;
  LinePageControl page_;
  Totals account_, grand_;
  Amount previous_ = 0;
  std::string name_ = std::string(cust::acct_name.length, ' ');
  bool first_account_ = true;
  bool first_line_ = true;
};

// A wager of the date that is action: taken with a stake (status "5": a zero stake, never
// graded) and not cancelled.
bool is_reported(const CustRecord& record, std::string_view date) {
  return !is_master(record) && record.get(cust::wager_date) == date && is_action(record);
}

}  // namespace

void action_report(SetupCall& call) {
  if (!report_confirmed(call, {"The Action Report", "(Every Wager With Its Line, Wagered And Won/Lost, By Account)"}))
    return;
  Terminal& t = call.terminal();
  show_printing(t);
  CustFile accounts(call.office());
  stand_at_anchor(accounts);
  PrintJob job = call.platform.printer.open("action-report");
  ActionReport report(job, call.sched_date);
  AccountDateWalk walk(accounts, call.sched_date);
  CustRecord record;
  while (walk.next(record).is_ok()) {
    if (is_master(record)) report.master(record);
    else if (is_reported(record, call.sched_date)) report.wager(record);
  }
  report.finish();
  end_print_job(t, job);
  clear_message(t);
}

}  // namespace tb::setup
