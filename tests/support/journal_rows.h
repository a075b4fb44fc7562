// The journal of a test office read back as the tests write their expectations: each row's
// who, program, function, file, key and changes, trailing spaces left off.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "common/storage/office.h"

namespace tb::testing {

struct JournalRow {
  std::string seq, time, user, terminal, program, function, file, key, changes;
  friend bool operator==(const JournalRow&, const JournalRow&) = default;
};

// What a test checks of most rows: the program, function, file, key and changes.
struct JournalChange {
  std::string program, function, file, key, changes;
  friend bool operator==(const JournalChange&, const JournalChange&) = default;
  friend std::ostream& operator<<(std::ostream& out, const JournalChange& c) {
    return out << c.program << ' ' << c.function << ' ' << c.file << ' ' << c.key << " [" << c.changes << "]";
  }
};

std::vector<JournalRow> journal_rows(Office& office);
std::vector<JournalChange> journal_changes(Office& office);
// The rows after the first `skip`: what a step of a test added.
std::vector<JournalChange> journal_changes_after(Office& office, std::size_t skip);

}  // namespace tb::testing
