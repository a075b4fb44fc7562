#include "wagers/wager_cancel.h"

#include <optional>
#include <vector>

#include "common/program/unit_journal.h"
#include "common/records/journal_fields.h"
#include "common/records/wager.h"
#include "common/storage/unit_of_work.h"
#include "wagers/wager_writer.h"

namespace tb::wagers {
namespace {

// What the writing of a wager added to one counter of one team.
struct Added {
  LastDigitSignedField counter;
  Amount amount;
};
struct TeamAdded {
  std::string line_key;
  std::vector<Added> counters;
};

bool is(std::string_view field, std::string_view text) {
  return field.substr(0, text.size()) == text && field.find_first_not_of(' ', text.size()) == std::string_view::npos;
}

// A row of wager entry's writing that counted the wager with `key` on a team: the amounts
// it added, from each counter's value before and after.
std::optional<TeamAdded> team_row_of(const JournalRecord& row, std::string_view key) {
  LineRecord team;
  team.put_raw(line::line_key, row.get(journal::journal_key));
  const FieldTable fields = line_fields(team);
  const std::vector<ReadItem> items = read_items(
      [&](std::string_view name) { return field_named(fields, name); }, row.get(journal::journal_changes));
  if (items.empty() || items.front().name != kWagerItem || items.front().value != key) return std::nullopt;
  TeamAdded added{std::string(team.get(line::line_key)), {}};
  for (const ReadItem& item : items) {
    if (!item.field) continue;
    const LastDigitSignedField counter{item.field->offset, item.field->length};
    added.counters.push_back({counter, read_last_digit_signed(item.after) - read_last_digit_signed(item.before)});
  }
  return added;
}

// The teams the wager's writing counted on: the journal read back from its newest row to the
// wager's own row (a cancel comes soon after the writing, so few rows are read). None when
// the journal has no row of the writing.
std::optional<std::vector<TeamAdded>> counted_by_writing(Office& office, std::string_view key) {
  JournalFile journal(office);
  JournalRecord row;
  std::vector<TeamAdded> teams;
  journal.read(std::string(journal::kSeqDigits, '9'), row).not_tested();
  while (journal.read_previous(row).is_ok()) {
    if (!is(row.get(journal::journal_program), kWagersProgram) || !is(row.get(journal::journal_function), kWriteFunction))
      continue;
    if (is(row.get(journal::journal_file), kCustFileKind.name) && row.get(journal::journal_key) == key) return teams;
    if (is(row.get(journal::journal_file), kLineFileKind.name))
      if (std::optional<TeamAdded> team = team_row_of(row, key)) teams.push_back(std::move(*team));
  }
  return std::nullopt;
}

CancelOutcome refusal_for(const CustRecord& wager) {
  if (is_graded(wager)) return CancelOutcome::kGraded;
  return CancelOutcome::kNotOpen;
}

// Every counter the writing added taken off the team as it stands now; false when one would
// pass its digits (the team is then left as it was).
bool take_back(LineRecord& team, const TeamAdded& added) {
  for (const Added& counter : added.counters) {
    const Amount value = team.get(counter.counter) - counter.amount;
    if (!fits_in_digits(value, int(counter.counter.length))) return false;
    team.set(counter.counter, value);
  }
  return true;
}

}  // namespace

CancelOutcome cancel_wager(Platform& platform, LineFile& lines, CustFile& accounts, std::string_view key) {
  UnitOfWork unit(platform.office);
  CustRecord wager;
  if (!accounts.read(key, wager).is_ok()) return CancelOutcome::kNoSuchWager;
  if (!is_open(wager)) return refusal_for(wager);
  const std::optional<std::vector<TeamAdded>> teams = counted_by_writing(platform.office, key);
  if (!teams) return CancelOutcome::kNotJournaled;
  Journal journal = unit_journal(platform, kWagersProgram);
  for (const TeamAdded& added : *teams) {
    LineRecord team;
    if (!lines.read(added.line_key, team).is_ok()) continue;  // no longer on the schedule: nothing to take back
    const LineRecord before = team;
    if (!take_back(team, added)) return CancelOutcome::kCounterFull;
    lines.rewrite(team).not_tested();  // read in this unit: it is there
    ChangeItems items{change_item(kWagerItem, key)};
    for (std::string& field : changed_fields(line_fields(team), before.bytes(), team.bytes())) items.push_back(field);
    journal.note(kCancelFunction, kLineFileKind, added.line_key, items);
  }
  const CustRecord before = wager;
  wager.put_raw(cust::wager_status, std::string(1, cust::kCancelled));
  accounts.rewrite(wager).not_tested();
  journal.note(kCancelFunction, kCustFileKind, key, changed_fields(cust_fields(wager), before.bytes(), wager.bytes()));
  unit.commit();
  return CancelOutcome::kCancelled;
}

}  // namespace tb::wagers
