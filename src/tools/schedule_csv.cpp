/*
 * Reads a schedule into checked team records in three stages: the header row against the known
 * columns, each later row into a record of its own, then the games across all rows. The sport of a
 * row decides which posting columns it may fill. A failed check ends in one refusal that throws,
 * so the caller gets the full list or nothing. Header names and row values are views into the rows
 * read, which must stay unchanged until the last record is built.
 */
#include "tools/schedule_csv.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "common/records/schedule_date.h"
#include "common/records/team_pairing.h"
#include "tools/csv_rows.h"
#include "tools/office_tools.h"

namespace tb {
namespace {

// The columns a schedule may have, in the order the README lists them.
constexpr std::array<std::string_view, 11> kColumns = {
    "sport", "date", "team", "name", "line", "total", "money_line", "run_line", "total_price", "price_side",
    "pitcher"};
// These columns must stand in the header; an empty cell below one is left to the checks of each
// row.
constexpr std::array<std::string_view, 4> kRequired = {"sport", "date", "team", "name"};
constexpr std::array<std::string_view, 5> kBaseballOnly = {"money_line", "run_line", "total_price", "price_side",
                                                           "pitcher"};

// It never returns, so the checks that call it need no value or branch for the failed case. The
// closing words of the message hold because load_schedule finishes reading before it opens its
// unit of work.
[[noreturn]] void refuse(int line_no, std::string_view field, const std::string& why) {
  throw InputError("line " + std::to_string(line_no) + ", field " + std::string(field) + ": " + why +
                   "; nothing of the schedule was written");
}

// Empty text is not a number, which also refuses a lone sign or a point with nothing before it.
bool all_digits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A number as the office writes it: an optional sign, digits and, where tenths are kept,
// a point with one digit ("-3.5", "+7", "215.5"). The value comes back in tenths then.
std::optional<Amount> parse_number(std::string_view text, bool with_sign, bool tenths) {
  bool negative = false;
  // Where no sign is allowed it stays in the text and fails the digit test below.
  if (with_sign && !text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  std::string_view whole = text, fraction;
  // "-3.5" has lost its sign here and splits into "3" and "5", giving 3 * 10 + 5 = 35, then -35.
  // Where tenths are not kept, the point stays in the whole part and is refused as a non-digit.
  if (auto point = text.find('.'); tenths && point != std::string_view::npos) {
    whole = text.substr(0, point);
    fraction = text.substr(point + 1);
    // "3." and "3.25" are refused, not rounded.
    if (fraction.size() != 1 || !all_digits(fraction)) return std::nullopt;
  }
  // The cap of six digits keeps stoll from overflowing; the caller applies the real range. Leading
  // zeros count towards the six.
  if (!all_digits(whole) || whole.size() > 6) return std::nullopt;
  Amount value = std::stoll(std::string(whole));
  // A whole number is scaled too, so "7" comes back as 70 tenths.
  if (tenths) value = value * 10 + (fraction.empty() ? 0 : fraction[0] - '0');
  return negative ? -value : value;
}

// One data row looked up by column name. It holds views and no text of its own, so the header and
// fields must outlive it. A column the header lacks and a cell left empty look the same: both read
// as empty text.
class Row {
 public:
  Row(int line_no, const std::vector<std::string_view>& header, const std::vector<std::string>& fields)
      : line_no_(line_no) {
    // Relies on at least as many fields as header names, which read_schedule_csv checks before it
    // builds a Row.
    for (std::size_t i = 0; i < header.size(); ++i) values_[header[i]] = fields[i];
  }
  int line_no() const { return line_no_; }
  std::string_view text(std::string_view column) const {
    auto it = values_.find(column);
    return it == values_.end() ? std::string_view() : it->second;
  }
  bool given(std::string_view column) const { return !text(column).empty(); }
  // The column's number, checked against the field it must fit; nothing when left empty.
  std::optional<Amount> number(std::string_view column, Amount low, Amount high, bool tenths,
                               std::string_view form) const {
    std::string_view value = text(column);
    if (value.empty()) return std::nullopt;
    // The lower bound also decides whether a sign may be typed: a total starts at 0, so "+215.5"
    // is refused.
    std::optional<Amount> n = parse_number(value, low < 0, tenths);
    // With tenths the bounds are in tenths as well: -999 to 999 means -99.9 to +99.9.
    if (!n || *n < low || *n > high)
      refuse(line_no_, column, "\"" + std::string(value) + "\" does not fit (" + std::string(form) + ")");
    return n;
  }
  [[noreturn]] void refuse_field(std::string_view column, const std::string& why) const {
    refuse(line_no_, column, why);
  }

 private:
  int line_no_;
  std::map<std::string_view, std::string_view, std::less<>> values_;
};

std::vector<std::string_view> read_header(const CsvRow& row) {
  const int line_no = row.line_no;
  // These are views into the row's own strings, so the row must outlive the header returned.
  std::vector<std::string_view> header(row.fields.begin(), row.fields.end());
  for (std::size_t i = 0; i < header.size(); ++i) {
    if (std::find(kColumns.begin(), kColumns.end(), header[i]) == kColumns.end())
      refuse(line_no, header[i], "unknown column (known: sport date team name line total money_line run_line "
                                 "total_price price_side pitcher)");
    // Looks only at the columns before this one, so the second of a pair is the one refused. Let
    // through, its value would overwrite the first in the Row.
    if (std::find(header.begin(), header.begin() + i, header[i]) != header.begin() + i)
      refuse(line_no, header[i], "column named twice");
  }
  for (auto column : kRequired)
    if (std::find(header.begin(), header.end(), column) == header.end())
      refuse(line_no, column, "the header row lacks this column");
  return header;
}

Sport sport_of(const Row& row) {
  std::string_view sport = row.text("sport");
  // The length is tested first, so a longer text such as "12" is refused whatever Sport::of makes
  // of it.
  if (sport.size() != 1 || !Sport::of(sport).is_known()) row.refuse_field("sport", "a sport code 1 to 7");
  return Sport::of(sport);
}

std::string date_of(const Row& row) {
  std::string_view date = row.text("date");
  if (!is_calendar_date(date))
    row.refuse_field("date", "a schedule date YYMMDD that the calendar has (month 01-12, day 01 to the month's last)");
  return std::string(date);
}

std::string name_of(const Row& row) {
  std::string_view name = row.text("name");
  // The length counts bytes. The next check refuses everything outside printable ASCII, so in an
  // accepted name bytes and characters are the same number.
  if (name.empty() || name.size() > 10) row.refuse_field("name", "a team name of 1 to 10 characters");
  if (!std::all_of(name.begin(), name.end(), [](unsigned char c) { return c >= 0x20 && c <= 0x7E; }))
    row.refuse_field("name", "printable characters only");
  return std::string(name);
}

void post_spread_and_total(const Row& row, LineRecord& record) {
  // The columns may stand in the header, so one file can mix sports; only a filled cell is
  // refused.
  for (auto column : kBaseballOnly)
    if (row.given(column)) row.refuse_field(column, "baseball only");
  if (auto spread = row.number("line", -999, 999, true, "a spread from -99.9 to +99.9")) {
    // 88.8 is held as 888, whose text in the record is the mark for no line. Stored, a real spread
    // would read as none posted, so it is refused here.
    if (sign_digits_text(*spread, 4) == line::kNoLine) row.refuse_field("line", "+88.8 is the mark for no line");
    record.set(line::slot_line(1), *spread);
    // Set only along with the value, so the slot number does not point at a slot this row left
    // empty.
    record.set(line::line_slots_used, 1);
  }
  if (auto total = row.number("total", 0, 9999, true, "a total from 0.0 to 999.9")) {
    if (digits_text(*total, 4) == line::kNoTotal) row.refuse_field("total", "888.8 is the mark for no total");
    record.set(line::slot_total(1), *total);
    record.set(line::total_slots_used, 1);
  }
}

void post_baseball_prices(const Row& row, LineRecord& record) {
  if (row.given("line")) row.refuse_field("line", "baseball posts money_line or run_line instead");
  auto money_line = row.number("money_line", -999, 999, false, "a money line from -999 to +999");
  auto run_line = row.number("run_line", -99, 99, true, "a run line from -9.9 to +9.9");
  // Money line and run line share one slot, and either is enough to use it. A run line of 1.5
  // alone stores 15, a money line of 0 and slot 1.
  if (money_line || run_line) {
    record.set(line::ml_price(1), money_line.value_or(0));
    record.set(line::run_line, run_line.value_or(0));
    record.set(line::ml_slots_used, 1);
  }
  auto total = row.number("total", 0, 999, true, "a total from 0.0 to 99.9 runs");
  auto price = row.number("total_price", -999, 999, false, "a price from -999 to +999");
  // The rule runs one way: a total needs its price, while a price without a total is stored and
  // leaves the total's slot number alone.
  if (total && !price) row.refuse_field("total_price", "a baseball total needs the price it is posted at");
  if (total) {
    record.set(line::bb_total(1), *total);
    record.set(line::bb_total_slots_used, 1);
  }
  if (price) record.set(line::total_price(1), *price);
  if (auto side = row.number("price_side", 1, 2, false, "1 over, 2 under")) record.set(line::total_price_side(1), *side);
  if (auto pitcher = row.number("pitcher", 0, 999, false, "a pitcher number 000 to 999"))
    record.set(line::pitcher_no, *pitcher);
}

LineRecord team_record(const Row& row) {
  const Sport sport = sport_of(row);
  std::string date = date_of(row);
  // An empty cell becomes 0, which cannot be a typed number because the range starts at 1. The
  // next line can therefore take 0 to mean that no team was given.
  Amount team = row.number("team", 1, 999, false, "a team number 001 to 999").value_or(0);
  if (team == 0) row.refuse_field("team", "a team number 001 to 999");
  LineRecord record = new_team_record(sport, date, int(team), name_of(row));
  if (sport.is_baseball())
    post_baseball_prices(row, record);
  else
    post_spread_and_total(row, record);
  return record;
}

// The total a game is posted at, as it stands in the team's first total slot.
std::string_view posted_total(const LineRecord& record) {
  // Baseball keeps its total in a different field, so the sport stored in the record picks the one
  // to read.
  return record.raw(Sport::of(record.raw(line::sport_code)).is_baseball() ? line::bb_total(1) : line::slot_total(1));
}

// Every team needs its opponent (odd n and n + 1) on the same date, posted at the same total.
void check_games(const std::vector<ScheduledTeam>& teams) {
  // The map points into the list of teams, which must not grow or move while the games are
  // checked.
  std::map<std::string, const ScheduledTeam*> by_key;
  for (const auto& team : teams) {
    // emplace leaves an entry already there as it is, so on a duplicate the iterator shows the
    // earlier row, whose line the message names.
    auto [it, added] = by_key.emplace(std::string(team.record.raw(line::line_key)), &team);
    if (!added)
      refuse(team.line_no, "team", "the same sport, date and team as line " + std::to_string(it->second->line_no));
  }
  // A second pass, since an opponent may come on a later line and every key must be in the map
  // first.
  for (const auto& team : teams) {
    const LineRecord& record = team.record;
    Amount team_no = record.get(line::team_no);
    Amount opponent = partner_of(team_no);
    // Team 999 would pair with 1000, beyond the highest team number, so it counts as having no
    // opponent and no key is built for it.
    auto found = opponent > 999 ? by_key.end()
                                : by_key.find(line_key(Sport::of(record.raw(line::sport_code)),
                                                       record.raw(line::sched_date), int(opponent)));
    if (found == by_key.end())
      refuse(team.line_no, "team", "team " + digits_text(team_no, 3) + " has no opponent " +
                                       digits_text(opponent, 3) + " on its date");
    // Each game is compared from both its rows, so a difference is reported at whichever row comes
    // first in the file.
    if (posted_total(record) != posted_total(found->second->record))
      refuse(team.line_no, "total", "both teams of a game are posted at the same total");
  }
}

}  // namespace

std::vector<ScheduledTeam> read_schedule_csv(std::istream& csv) {
  std::vector<CsvRow> rows;
  try {
    rows = read_csv_rows(csv);
  } catch (const CsvFault& fault) {
    // A fault in the CSV form belongs to no column, so "(row)" takes the field's place in the
    // message.
    refuse(fault.line_no, "(row)", fault.why);
  }
  if (rows.empty()) refuse(1, "(header)", "the file has no header row");
  // From here on the rows must not be changed, as the header points into the first of them. A file
  // with only a header passes and gives an empty list.
  const std::vector<std::string_view> header = read_header(rows.front());
  std::vector<ScheduledTeam> teams;
  for (auto row = rows.begin() + 1; row != rows.end(); ++row) {
    // Must come before the Row is built: its constructor takes a field for every header name
    // without checking.
    if (row->fields.size() != header.size())
      refuse(row->line_no, "(row)", std::to_string(row->fields.size()) + " fields where the header names " +
                                        std::to_string(header.size()));
    teams.push_back({row->line_no, team_record(Row(row->line_no, header, row->fields))});
  }
  check_games(teams);
  return teams;
}

}  // namespace tb
