// Rewrites and deletes a pass holds back, a part of the PostgreSQL engine. A pass that
// rewrites or deletes the record it has just read, inside a unit of work, hands the record
// (or its key) here, and a few thousand of them reach the server in one statement instead
// of one round trip each: a settlement rewrites a hundred thousand wagers. A file's held
// changes (one cursor's, all rewrites or all deletes) are written when the run is full,
// before any other access to the file (the cursors ask for it), and at every unit boundary
// (the engine's units ask for it); a rollback drops them.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/records/file_kind.h"

namespace tb {

class PgConnection;

class PgHeldChanges {
 public:
  explicit PgHeldChanges(PgConnection& connection) : connection_(connection) {}

  // Holds the rewrite of `record` (or the delete of `key`) for the cursor `holder`; a run of
  // the other kind, or another cursor's, is written first. Returns whether anything was.
  bool hold(const FileKind& file, const void* holder, std::string_view entry, bool deletes);
  // The file's held run is `holder`'s.
  bool held_by(const FileKind& file, const void* holder) const { return runs_[file.number].holder == holder; }
  // `holder` last held the delete of `key`: the record is gone for it already.
  bool holds_delete_of(const FileKind& file, const void* holder, std::string_view key) const;
  // Writes the file's held run; returns whether there was one.
  bool flush(const FileKind& file);
  void flush_all();
  void drop_all();
  // The cursor goes away or starts over: its run stays for the next access to write.
  void let_go(const FileKind& file, const void* holder);
  void set_run_limit(std::size_t records) { run_limit_ = records; }

 private:
  struct Run {
    const void* holder = nullptr;  // the cursor whose run it is; none once it let go
    bool deletes = false;
    std::vector<std::string> entries;
  };
  std::array<Run, 6> runs_{};
  PgConnection& connection_;
  std::size_t run_limit_ = 4096;
};

// A bytea[] parameter in PostgreSQL's binary array form.
std::string bytea_array(const std::vector<std::string_view>& items);

}  // namespace tb
