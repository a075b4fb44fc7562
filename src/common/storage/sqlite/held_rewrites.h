// Held rewrites and deletes, a part of the SQLite engine. A pass that rewrites or deletes the
// record it has just read, inside a unit of work, hands the record (or its key) here instead
// of changing the file at once: the file stays unchanged under the pass's read-next
// statement, which steps on without seeking again. The held records of a file (one cursor's,
// in rising key order, all rewrites or all deletes) reach the file in one ranged statement
// when the run is full, before any access to the file but the holder's next read (the
// cursors ask for it), and at every unit boundary (the engine's units ask for it); a rollback
// drops them. So a run is what a pass changed between two positionings: the statement's
// range covers the records the pass read (those it left as they were stay so), never those
// it skipped (a settlement pass starts past an account's other dates, four records of five).
#pragma once

#include <sqlite3.h>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "common/records/file_kind.h"

namespace tb {

class SqliteEngine;
class HoldHandle;

class HeldRewrites {
 public:
  explicit HeldRewrites(SqliteEngine& engine);
  HeldRewrites(const HeldRewrites&) = delete;
  HeldRewrites& operator=(const HeldRewrites&) = delete;

  // Writes the file's held run, whoever holds it.
  void flush(const FileKind& file);
  void flush_all();
  void drop_all();
  // How many records a run holds before it is written (a test sets a small one to meet
  // every boundary).
  void set_run_limit(std::size_t records) { run_limit_ = records; }

 private:
  friend class HoldHandle;
  struct Run {
    const FileKind* file = nullptr;
    const HoldHandle* holder = nullptr;  // the cursor whose run it is, until written
    bool deletes = false;                // the run holds keys to delete, not records to rewrite
    std::string entries;                 // `count` records of the file's length (or keys), in rising key order
    std::size_t count = 0;
    std::size_t hint = 0;  // where the last lookup ended: the ranged statement asks in key order
    std::size_t width() const { return deletes ? file->key_length : file->record_length; }
    std::string_view entry(std::size_t i) const;
    std::string_view key(std::size_t i) const { return entry(i).substr(0, file->key_length); }
    std::string_view last_key() const { return count > 0 ? key(count - 1) : std::string_view(); }
    // The record (or key) held for `key`, or empty.
    std::string_view find(std::string_view key);
    void clear();
  };
  void hold(const FileKind& file, const HoldHandle& holder, std::string_view entry, bool deletes);
  Run& run_of(const FileKind& file) { return runs_[file.number]; }
  const Run& run_of(const FileKind& file) const { return runs_[file.number]; }
  static void held_record(sqlite3_context* context, int argc, sqlite3_value** argv);

  SqliteEngine& engine_;
  std::array<Run, kOfficeFileCount> runs_{};
  Run* flushing_ = nullptr;  // the run the ranged statement is writing
  std::size_t run_limit_ = 4096;
};

// A cursor's handle on the held changes of its file, owned by the cursor. What it holds is
// its own run until written; when the cursor goes away or starts over it lets go, and the
// run stays for the next access of the file to write.
class HoldHandle {
 public:
  HoldHandle(HeldRewrites& held, const FileKind& file) : held_(held), file_(file) {}
  HoldHandle(const HoldHandle&) = delete;
  HoldHandle& operator=(const HoldHandle&) = delete;
  ~HoldHandle() { let_go(); }

  void hold_rewrite(std::string_view record) { held_.hold(file_, *this, record, false); }
  void hold_delete(std::string_view key) { held_.hold(file_, *this, key, true); }
  bool holds_run() const;
  // This handle's last held change deletes `key`: the record is gone for its cursor already.
  bool holds_delete_of(std::string_view key) const;
  // Another cursor holds deletes of the file: one may be of the record this one stands on.
  bool another_holds_deletes() const;
  // Writes the file's held run (this handle's or another's) before an access that could meet it.
  void flush() { held_.flush(file_); }
  void let_go();

 private:
  HeldRewrites& held_;
  const FileKind& file_;
};

}  // namespace tb
