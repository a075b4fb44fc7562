// JOURNAL, the office's trail of money: one row for each change of money or of what money
// is computed from (a balance, a wager written, graded, cancelled or regraded, a score or a
// starting pitcher, an odds, limit or tie rule, a purge), written in the unit of work that
// makes the change, so that a unit taken back leaves no row, and never rewritten or deleted.
// 960-byte records keyed by their sequence (bytes 0..9), numbered from 1 in the order the
// units wrote them.
#pragma once

#include <string>
#include <string_view>

#include "common/records/file_kind.h"
#include "common/records/record.h"

namespace tb {

using JournalRecord = Record<960>;

namespace journal {

inline constexpr std::size_t kKeyLength = 10;
inline constexpr int kSeqDigits = 10;

inline constexpr DigitsField journal_seq{0, 10};
inline constexpr TextField journal_time{10, 12};      // YYMMDDHHMMSS of the office clock
inline constexpr TextField journal_user{22, 12};      // the operating-system user
inline constexpr TextField journal_terminal{34, 12};  // the terminal ("pts/3"), "none" without one
inline constexpr TextField journal_program{46, 6};    // "settle", "ledger", "wagers", "review", "setup"
inline constexpr TextField journal_function{52, 8};   // what the program did: "grade", "edit", ...
inline constexpr TextField journal_file{60, 8};       // the file of the record changed
inline constexpr TextField journal_key{68, 15};       // its key
// What changed, as items parted by one space: "name=old>new" for a field of the record
// (old and new each as many bytes as the field, so they may hold spaces), "name=value"
// (no space in the value) for anything else the change was made from. A change with more
// items than the area holds goes on over further rows, each with whole items.
inline constexpr TextField journal_changes{83, 877};

}  // namespace journal

inline constexpr FileKind kJournalFileKind{"JOURNAL", JournalRecord::kLength, journal::kKeyLength, 6, true};

// Who made a change: the operating-system user and the terminal the program runs on.
struct Who {
  std::string user;
  std::string terminal;
};

}  // namespace tb
