/*
 * Claims the date, has regrade_date do the whole regrade in its own unit of work, and then reports
 * how it ended: a message, a refusal or a list. The list is built once from the returned Regrade
 * and handed to the printer and then the screen. The claim has to be held before the date's files
 * are read.
 */
#include "settle/regrade_screen.h"

#include <string>
#include <vector>

#include "common/printer/print_line.h"
#include "common/records/display_edit.h"
#include "common/screen/claim_message.h"
#include "common/screen/list_pager.h"
#include "common/screen/message.h"
#include "common/screen/screen_conventions.h"
#include "common/storage/date_claim.h"
#include "settle/refusals.h"
#include "settle/regrade.h"

namespace tb::settle {
namespace {

constexpr Emphasis kAlert = Emphasis::kAlert, kBright = Emphasis::kBright;
// The second text starts where the first ends: "Date Purged" fills columns 1 to 11, so the next
// begins at 12. A reworded first text moves it.
constexpr Message kPurged{{1, "Date Purged", kAlert}, {12, " ... Its Wagers Cannot Be Regraded", kBright}, 48};
constexpr Message kNothingChanged{{1, "No Result Changed", kBright}, {18, " ... Enter to Continue", kBright}, 41};
constexpr Message kComplete{{1, "Regrade Complete", kBright}, {17, " ... Enter to Continue", kBright}, 40};
constexpr Message kMore{{1, "More", kBright}, {5, " ... Enter to Continue", kBright}, 28};

constexpr int kHeadingRow = 7, kFirstRow = 8, kLastRow = 22;

// The list's lines, the same on the screen and on paper: a line a wager changed, then one a
// account with its net change.
PrintLine headings() {
  return PrintLine().at(2, "ACCT").at(8, "SP").at(11, "TM#").at(15, "SQ").at(19, "STATUS").at(30, "OLD RESULT").at(
      43, "NEW RESULT");
}

std::vector<PrintLine> list_lines(const Regrade& regrade) {
  std::vector<PrintLine> lines;
  for (const RegradedWager& w : regrade.changed) {
    const std::string_view key = w.key;
    // The key is cut by position: account 0 to 3, sport 10, team 11 to 13, sequence 14. A key
    // ending in "30011" shows 3, 001 and 1; the date at 4 to 9 is left out, as the heading has it.
    lines.push_back(PrintLine()
                        .at(2, key.substr(0, 4))
                        .at(9, key.substr(10, 1))
                        .at(11, key.substr(11, 3))
                        .at(16, key.substr(14, 1))
                        .at(20, std::string(1, w.status_before) + " > " + std::string(1, w.status_after))
                        .at(31, balance_text(w.result_before))
                        .at(44, balance_text(w.result_after)));
  }
  for (const auto& [acct_no, net] : regrade.account_net) {
    // True only before the first account: after 3 wagers the size is 3, and the blank line added
    // here makes it 4.
    if (lines.size() == regrade.changed.size()) lines.emplace_back();
    lines.push_back(PrintLine().at(2, digits_text(acct_no, 4)).at(8, "NET CHANGE").at(44, balance_text(net)));
  }
  return lines;
}

void print_list(const Printer& printer, std::string_view date, const std::vector<PrintLine>& lines) {
  PrintJob job = printer.open("regrade");
  job.write_then_advance(PrintLine().at(6, "TALLYBOOK").at(31, "REGRADE").at(58, "FOR:").at(63, edited_date(date)), 2);
  job.write_then_advance(headings(), 2);
  for (const PrintLine& line : lines) job.write_then_advance(line);
  job.new_page();
  job.close();
}

void show_list(Terminal& t, const std::vector<PrintLine>& lines) {
  t.put(kHeadingRow, 1, headings().text(), kBright);
  ListPager pager(t, {kFirstRow, kLastRow, kLastRow}, [&] { show_and_wait(t, kMore); });
  for (const PrintLine& line : lines) {
    // Room is made before the row is read, since a full page first waits on kMore.
    pager.make_room();
    t.put(pager.row(), 1, line.text());
    pager.advance();
  }
  show_and_wait(t, kComplete);
}

}  // namespace

void regrade(Platform& platform, const CallParameters& params) {
  Terminal& t = platform.terminal;
  std::string date = params.sched_date.substr(0, 6);
  date.resize(6, ' ');
  title_line(t, "REGRADE A DATE", "RUN DATE", edited_date(date));
  // No score or wager may be entered for the date while it is regraded, nor may it be settled.
  const DateClaim claim(platform.office, DateWork::kSettlement, date);
  if (!claim_held_or_told(t, claim)) return;
  LineFile lines(platform.office);
  CustFile accounts(platform.office);
  const Regrade regraded = regrade_date(platform, lines, accounts, date);
  // The refusals are told before the list is looked at: a refused regrade also comes back with no
  // changed wagers and would otherwise pass for "No Result Changed".
  if (regraded.purged) return show_and_wait(t, kPurged);
  if (regraded.missing_control) return report_missing_control(platform, "regrade", date, *regraded.missing_control);
  if (!regraded.beyond_fields.empty()) return report_beyond_fields(platform, "regrade", date, regraded.beyond_fields);
  // Wagers may still have been regraded and journaled here, as when a corrected score leaves a
  // winner a winner for the same amount.
  if (regraded.changed.empty()) return show_and_wait(t, kNothingChanged);
  const std::vector<PrintLine> list = list_lines(regraded);
  // The regrade is already committed, and the paper copy does not wait for the operator to page
  // through the screen.
  print_list(platform.printer, date, list);
  show_list(t, list);
}

}  // namespace tb::settle
