#include "common/storage/journal.h"

#include "common/storage/office.h"

namespace tb {

Journal::Journal(Office& office, const Clock& clock, const Who& who, std::string_view program)
    : rows_(office), clock_(clock), who_(who), program_(program) {}

// The last row on file is found before the key no row reaches.
Amount Journal::next_seq() {
  if (last_seq_ < 0) {
    JournalRecord last;
    rows_.read(std::string(journal::kSeqDigits, '9'), last).not_tested();
    last_seq_ = rows_.read_previous(last).is_ok() ? last.get(journal::journal_seq) : 0;
  }
  if (!fits_in_digits(last_seq_ + 1, journal::kSeqDigits))
    throw StorageError("the journal is full: its sequence has reached " + std::to_string(last_seq_));
  return ++last_seq_;
}

Amount Journal::write_row(std::string_view function, const FileKind& file, std::string_view key,
                        std::string_view changes) {
  JournalRecord row;
  row.set(journal::journal_seq, next_seq());
  row.set(journal::journal_time, clock_.yymmdd() + clock_.hhmmss());
  row.set(journal::journal_user, who_.user);
  row.set(journal::journal_terminal, who_.terminal);
  row.set(journal::journal_program, program_);
  row.set(journal::journal_function, function);
  row.set(journal::journal_file, file.name);
  row.set(journal::journal_key, key);
  row.set(journal::journal_changes, changes);
  // The sequence is the unit's own, so its key is new: a row refused is a damaged journal,
  // and the change it records must not be kept without it.
  if (!rows_.write(row).is_ok())
    throw StorageError("the journal refused row " + std::string(row.raw(journal::journal_seq)) + ": it is damaged");
  return last_seq_;
}

Amount Journal::note(std::string_view function, const FileKind& file, std::string_view key, const ChangeItems& items) {
  Amount first = 0;
  std::string changes;
  auto write = [&] {
    const Amount seq = write_row(function, file, key, changes);
    if (first == 0) first = seq;
    changes.clear();
  };
  for (const std::string& item : items) {
    if (!changes.empty() && changes.size() + 1 + item.size() > journal::journal_changes.length) write();
    if (!changes.empty()) changes += ' ';
    changes += item;
  }
  if (!changes.empty()) write();
  return first;
}

}  // namespace tb
