// Writing the journal: a program makes one Journal inside each unit of work that changes
// money or what money is computed from, and notes each change as it makes it. The rows are
// written to JOURNAL in that same unit, so they are kept or taken back with the change.
// The unit holds the office's write lock from its start, so the sequence found at its first
// row stays the unit's own until it ends: no other terminal writes a row in between.
#pragma once

#include <string>
#include <string_view>

#include "common/records/clock.h"
#include "common/records/field_changes.h"
#include "common/storage/indexed_file.h"

namespace tb {

class Journal {
 public:
  // Made inside the unit whose changes it records, and gone before the unit ends.
  Journal(Office& office, const Clock& clock, const Who& who, std::string_view program);
  Journal(const Journal&) = delete;
  Journal& operator=(const Journal&) = delete;

  // One row for a change of the record with `key` in `file`, made by the program's
  // `function`: further rows when the items outgrow one. A change of nothing writes nothing.
  // Returns the sequence of the first row written (0 for none).
  Amount note(std::string_view function, const FileKind& file, std::string_view key, const ChangeItems& items);

 private:
  Amount write_row(std::string_view function, const FileKind& file, std::string_view key, std::string_view changes);
  Amount next_seq();

  JournalFile rows_;
  const Clock& clock_;
  const Who& who_;
  std::string program_;
  Amount last_seq_ = -1;  // not yet looked up in this unit
};

}  // namespace tb
