/*
 * Reads an office's whole journal into rows of plain strings that tests can compare with literals.
 * The shorter change lists are cut from that same full read, so every call opens the journal anew.
 */
#include "support/journal_rows.h"

#include "common/storage/indexed_file.h"

namespace tb::testing {
namespace {

// A field of nothing but spaces becomes an empty string.
std::string trimmed(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return std::string(end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1));
}

}  // namespace

std::vector<JournalRow> journal_rows(Office& office) {
  JournalFile file(office);
  JournalRecord row;
  std::vector<JournalRow> rows;
  while (file.read_next(row).is_ok()) {
    using namespace journal;
    // The sequence number is taken raw and keeps its full width, while the other fields lose their
    // trailing spaces.
    rows.push_back({std::string(row.raw(journal_seq)), trimmed(row.get(journal_time)), trimmed(row.get(journal_user)),
                    trimmed(row.get(journal_terminal)), trimmed(row.get(journal_program)),
                    trimmed(row.get(journal_function)), trimmed(row.get(journal_file)), trimmed(row.get(journal_key)),
                    trimmed(row.get(journal::journal_changes))});
  }
  return rows;
}

std::vector<JournalChange> journal_changes(Office& office) { return journal_changes_after(office, 0); }

std::vector<JournalChange> journal_changes_after(Office& office, std::size_t skip) {
  std::vector<JournalChange> changes;
  std::vector<JournalRow> rows = journal_rows(office);
  // A `skip` at or past the row count gives an empty list.
  for (std::size_t i = skip; i < rows.size(); ++i)
    changes.push_back({rows[i].program, rows[i].function, rows[i].file, rows[i].key, rows[i].changes});
  return changes;
}

}  // namespace tb::testing
