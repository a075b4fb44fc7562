// The transaction listing ("15" "B"): every wager of the schedule date in account order,
// copied first into the work file SOUTLN with its account's name, then printed from it,
// one line a wager, a subtotal per account and a final total.
#include "common/printer/page_control.h"
#include "common/printer/print_job_end.h"
#include "common/printer/print_line.h"
#include "common/records/display_edit.h"
#include "common/records/wager.h"
#include "common/screen/screen_conventions.h"
#include "common/storage/account_date_walk.h"
#include "common/storage/sequential_file.h"
#include "common/storage/unit_of_work.h"
#include "setup/listing_extract.h"
#include "setup/report_start.h"
#include "setup/reports.h"

namespace tb::setup {
namespace {

constexpr int kAmountCol = 40;
constexpr int kTypeCol = 35;

// The amounts print in nine columns as 999,999, as a balance does. A subtotal or the final
// total of more digits is printed whole, growing left over the blank columns before it.
PrintLine& put_amount(PrintLine& line, Amount amount) {
  const PlacedFigure figure = place_figure(amount, kBalanceEdit, kAmountCol);
  return line.at(figure.col, figure.text);
}

// A wager of the date: its key carries the date and a sport and game number. A cancelled
// wager was never taken.
bool is_wager_of(const CustRecord& record, std::string_view date) {
  return record.get(cust::wager_date) == date && record.bytes().substr(cust::sport_code.offset, 4) > "0000" &&
         !is_cancelled(record);
}

// SOUTLN emptied and filled with the date's wagers, each with its account's name: one
// unit, so that the day's extract reaches the disk in one commit, not one a wager.
void extract(Office& office, ListingFile& listing, std::string_view date) {
  UnitOfWork unit(office);
  CustFile accounts(office);
  stand_at_anchor(accounts);
  listing.empty();
  AccountDateWalk walk(accounts, date);
  CustRecord record;
  std::string name(cust::acct_name.length, ' ');
  while (walk.next(record).is_ok()) {
    if (is_master(record)) name = record.get(cust::acct_name);
    else if (is_wager_of(record, date)) listing.write(listing_record(record, name)).not_tested();
  }
  unit.commit();
}

void print_headings(LinePageControl& page, std::string_view date) {
  page.print(3, PrintLine().at(6, "TALLYBOOK").at(30, "TRANSACTION LISTING").at(64, "FOR:").at(69, edited_date(date)));
  page.print(3, PrintLine()
                    .at(7, "TIME")
                    .at(15, "ACCT")
                    .at(23, "NAME")
                    .at(35, "TYP")
                    .at(43, "AMOUNT")
                    .at(53, "TM #")
                    .at(59, "NAME"));
}

PrintLine detail_line(const ListingRecord& r, bool new_account) {
  const std::string_view time = r.raw(listing::entry_time);
  const std::string_view type = r.get(listing::wager_type);
  PrintLine line;
  line.at(6, std::string(time.substr(0, 2)) + ":" + std::string(time.substr(2, 2)));
  if (new_account) line.at(15, zero_suppressed(r.get(listing::acct_no), 4)).at(23, r.get(listing::acct_name));
  put_amount(line.at(kTypeCol, type), r.get(listing::stake));
  if (type == wager_type::kStraight || type == wager_type::kTotal) line.at(53, zero_suppressed(r.get(listing::team_no), 3));
  return line.at(59, r.get(listing::team_name));
}

PrintLine total_line(std::string_view caption, Amount amount) {
  PrintLine line;
  put_amount(line.at(kTypeCol, caption), amount);
  return line;
}

void print_listing(ListingFile& listing, LinePageControl& page) {
  listing.rewind();
  ListingRecord record;
  Amount previous = 0, subtotal = 0, grand_total = 0;
  bool first = true;
  while (listing.read(record).is_ok()) {
    const Amount acct = record.get(listing::acct_no);
    if (acct != previous && !first) {
      page.print(2, total_line("***", subtotal));
      subtotal = 0;
    }
    page.print(1, detail_line(record, acct != previous));
    previous = acct;
    first = false;
    subtotal += record.get(listing::stake);
    grand_total += record.get(listing::stake);
  }
  page.print(2, total_line("***", subtotal));
  page.print(2, total_line("FNL", grand_total));
}

}  // namespace

void transaction_listing(SetupCall& call) {
  if (!report_confirmed(call, {"The Transaction Listing", "(Every Wager Of The Date, Account By Account, With Subtotals)"}))
    return;
  Terminal& t = call.terminal();
  show_printing(t);
  ListingFile listing(call.office());
  extract(call.office(), listing, call.sched_date);
  PrintJob job = call.platform.printer.open("transaction-listing");
  LinePageControl page(job, [&] { print_headings(page, call.sched_date); });
  page.begin();
  print_listing(listing, page);
  end_print_job(t, job);
  clear_message(t);
}

}  // namespace tb::setup
