// Changes a unit holds back, a part of the PostgreSQL engine: a few thousand of them reach
// the server in one statement instead of one round trip each (a settlement rewrites a
// hundred thousand wagers, posts nine thousand masters and writes as many net results).
// Held are the rewrite or delete of a record its cursor has just read, unchanged since, and
// the records written to a file emptied in the same unit (the run's scratch files, whose
// every key the engine then knows). A file's held changes (one cursor's, all of one kind)
// are written when the run is full, before any access to the file that could meet them
// (the cursors ask for it), and at every unit boundary (the engine's units ask for it); a
// rollback drops them.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/records/file_kind.h"

namespace tb {

class PgConnection;

enum class HeldKind { kRewrite, kDelete, kWrite };

class PgHeldChanges {
 public:
  explicit PgHeldChanges(PgConnection& connection) : connection_(connection) {}

  // Holds `entry` (a record, or the key of a delete) for the cursor `holder`; a run of
  // another kind, or another cursor's, is written first.
  void hold(const FileKind& file, const void* holder, HeldKind kind, std::string_view entry);
  // The file's held run is `holder`'s, or there is none.
  bool held_by(const FileKind& file, const void* holder) const;
  // A record held for the key (rewritten or written) takes `record`'s place: true when there was one.
  bool replace(const FileKind& file, std::string_view record);
  // The run holds the delete of `key`: the record is gone already.
  bool holds_delete_of(const FileKind& file, std::string_view key) const;
  // The run holds a change of `key`, or of a key after it: a read from there meets it.
  bool holds_from(const FileKind& file, std::string_view key) const;
  // Writes the file's held run; returns whether there was one.
  bool flush(const FileKind& file);
  void flush_all();
  void drop_all();
  // The cursor goes away or starts over: its run stays for the next access to write.
  void let_go(const FileKind& file, const void* holder);
  // How many changes a run holds before it is written (a test sets a small one to meet
  // every boundary).
  void set_run_limit(std::size_t changes) { run_limit_ = changes; }

 private:
  struct Run {
    const void* holder = nullptr;  // the cursor whose run it is; none once it let go
    HeldKind kind = HeldKind::kRewrite;
    std::vector<std::string> entries;
    std::unordered_map<std::string, std::size_t> index;  // key -> entry
    std::string last_key;                                // the largest key held
  };
  std::array<Run, 6> runs_{};
  PgConnection& connection_;
  std::size_t run_limit_ = 4096;
};

// A bytea[] parameter in PostgreSQL's binary array form: each item's first `prefix` bytes.
std::string bytea_array(const std::vector<std::string>& items, std::size_t prefix = std::string::npos);

}  // namespace tb
