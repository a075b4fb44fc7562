/*
 * Reads the journal row by row, drops rows outside the filter's days or account, and writes the
 * others at once, holding back only a running sum. Both output forms take their values from the
 * same ten columns, so the order there must match the headings and the text widths. Balance
 * changes made by settlement are summed along the way and close a text listing of one account.
 */
#include "tools/journal_listing.h"

#include <csv.h>

#include <ostream>
#include <string_view>
#include <vector>

#include "common/records/display_edit.h"
#include "common/records/journal_fields.h"
#include "common/storage/indexed_file.h"

namespace tb {
namespace {

std::string trimmed(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return std::string(end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1));
}

// The row's columns: sequence, date, time, user, terminal, program, function, file, key, changes.
std::vector<std::string> columns_of(const JournalRecord& row) {
  // The time is cut by position, date first: 240131093005 gives the date from 240131 and the time
  // 09:30:05.
  const std::string_view time = row.get(journal::journal_time);
  return {std::string(row.raw(journal::journal_seq)),
          edited_date(time.substr(0, 6)),
          std::string(time.substr(6, 2)) + ":" + std::string(time.substr(8, 2)) + ":" + std::string(time.substr(10, 2)),
          trimmed(row.get(journal::journal_user)),
          trimmed(row.get(journal::journal_terminal)),
          trimmed(row.get(journal::journal_program)),
          trimmed(row.get(journal::journal_function)),
          trimmed(row.get(journal::journal_file)),
          trimmed(row.get(journal::journal_key)),
          trimmed(row.get(journal::journal_changes))};
}

const std::vector<std::string> kHeadings{"seq", "date", "time", "user", "terminal", "program",
                                         "function", "file", "key", "changes"};

void write_csv_line(std::ostream& out, const std::vector<std::string>& fields) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // The worst case is a field made up of quotes, each written twice, plus the enclosing pair. A
    // three-byte a"b gets 8 bytes, of which csv_write fills 6, and the resize drops the rest.
    std::string quoted(2 * fields[i].size() + 2, '\0');
    quoted.resize(csv_write(quoted.data(), quoted.size(), fields[i].data(), fields[i].size()));
    out << (i ? "," : "") << quoted;
  }
  out << '\n';
}

// Each column as wide as its widest entry in the office's forms; the changes run on.
void write_text_line(std::ostream& out, const std::vector<std::string>& columns) {
  // Nine widths for ten columns: the last has none and is not padded. A value wider than its
  // column is kept whole and pushes the rest of its line to the right.
  static constexpr std::size_t kWidths[] = {10, 8, 8, 12, 12, 6, 8, 8, 15};
  std::string line;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    line += columns[i];
    if (i < std::size(kWidths)) line += std::string(kWidths[i] > columns[i].size() ? kWidths[i] - columns[i].size() : 0, ' ') + ' ';
  }
  out << trimmed(line) << '\n';
}

// "+12,345", "-1,000", "+0": every digit, grouped in thousands.
std::string signed_figure(Amount amount) {
  const std::string digits = edit_number(amount < 0 ? -amount : amount, {26, true, true});
  return (amount < 0 ? "-" : "+") + digits.substr(digits.find_first_not_of(' '));
}

bool of_account(const JournalRecord& row, int acct_no) {
  return trimmed(row.get(journal::journal_file)) == kCustFileKind.name &&
         row.get(journal::journal_key).substr(0, 4) == digits_text(acct_no, 4);
}

bool in_span(const JournalRecord& row, const JournalFilter& filter) {
  // Days compare as the keys sort, two-digit years and all.
  const std::string_view day = row.get(journal::journal_time).substr(0, 6);
  // A bound that is not given leaves its side open.
  return (!filter.from || day >= *filter.from) && (!filter.to || day <= *filter.to);
}

// What settlement (a run or a regrade) posted to the master the row changed: its balance
// after less its balance before; 0 for any other row.
Amount posted_result(const JournalRecord& row) {
  CustRecord master;
  // The key alone is enough to tell a master and choose its field list; the amounts come from the
  // row's changes.
  master.put_raw(cust::cust_key, row.get(journal::journal_key));
  if (trimmed(row.get(journal::journal_program)) != "settle" || !is_master(master)) return 0;
  // A balance going from 250 to 340 gives 90; a master row whose changes leave the balance out
  // gives 0.
  for (const FieldChange& change : read_changes(cust_fields(master), row.get(journal::journal_changes)).fields)
    if (change.field->name == "balance") return read_sign_digits(change.after) - read_sign_digits(change.before);
  return 0;
}

}  // namespace

void list_journal(Office& office, const JournalFilter& filter, std::ostream& out) {
  JournalFile rows(office);
  JournalRecord row;
  Amount posted = 0;
  if (filter.csv) write_csv_line(out, kHeadings);
  while (rows.read_next(row).is_ok()) {
    if (!in_span(row, filter) || (filter.account && !of_account(row, *filter.account))) continue;
    if (filter.csv) write_csv_line(out, columns_of(row));
    else write_text_line(out, columns_of(row));
    posted += posted_result(row);
  }
  // CSV output gets no closing total, so its lines all keep the ten columns of the headings.
  if (filter.account && !filter.csv)
    out << "results posted to account " << digits_text(*filter.account, 4) << ": "
        << signed_figure(posted) << '\n';
}

}  // namespace tb
