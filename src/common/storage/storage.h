// The storage engine behind an office: one SQLite connection, the statements kept for its
// life, a change counter per file so that open read-next cursors know to seek again, and
// the rewrites a pass holds back until they can be written in one run.
// Only the files, the unit of work and the office itself include this header.
#pragma once

#include <sqlite3.h>

#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "common/records/file_kind.h"

namespace tb {

class Storage {
 public:
  Storage(sqlite3* db, std::filesystem::path path) : db_(db), path_(std::move(path)) { add_held_record_function(); }
  Storage(const Storage&) = delete;
  Storage& operator=(const Storage&) = delete;
  ~Storage();

  sqlite3* db() const { return db_; }
  // A prepared statement kept for the life of the office, keyed by its text.
  sqlite3_stmt* statement(const std::string& sql);
  // A statement the caller finalizes.
  sqlite3_stmt* prepare(const std::string& sql);
  void exec(const char* sql);
  // Throws StorageError unless `rc` is a success of SQLite.
  void check(int rc, const char* what);
  // Throws the StorageError of a damaged office: `what` was found where only a damaged
  // file has it (a record of the wrong length).
  [[noreturn]] void damaged(const std::string& what) const;

  // Raised on every change to a file, so open read-next cursors know to seek again.
  unsigned long long generation(const FileKind& file) const { return generations_[file.number]; }
  void bump_generation(const FileKind& file) { ++generations_[file.number]; }
  // After a rollback every file may have changed under an open cursor.
  void bump_all_generations();

  // Starts the outermost unit of work with the write lock taken at once, so that a unit
  // never fails halfway when it turns from reading to writing while another terminal
  // writes. A wait for the lock that runs out calls `files_busy_` (the operator answers)
  // and tries again; without it the unit simply waits on.
  void begin_unit();
  // Ends the reads every statement still holds (a read-next cursor between two calls):
  // a unit must see the files as they are when it starts, not as they were when a cursor
  // began, and nothing may keep an old view of the files after a unit ends.
  void end_reads();
  void when_files_busy(std::function<void()> tell_operator) { files_busy_ = std::move(tell_operator); }

  // Held rewrites and deletes. A pass that rewrites or deletes the record it has just read,
  // inside a unit of work, hands the record (or its key) here instead of changing the file at
  // once: the file stays unchanged under the pass's read-next statement, which steps on
  // without seeking again. The held records of a file (its holder's, in rising key order, all
  // rewrites or all deletes) reach the file in one ranged statement when the run is full,
  // before any access to the file but the holder's next read (the cursors ask for it), and at
  // every unit boundary (the unit of work asks for it); a rollback drops them. So a run is
  // what a pass changed between two positionings: the statement's range covers the records
  // the pass read (those it left as they were stay so), never those it skipped (a settlement
  // pass starts past an account's other dates, four records of five).
  // `holder` is the cursor that read the record; the run stays its own until it is written.
  void hold_rewrite(const FileKind& file, const void* holder, std::string_view record);
  void hold_delete(const FileKind& file, const void* holder, std::string_view key);
  bool holds_for(const FileKind& file, const void* holder) const;
  // Another cursor holds deletes of the file: one may be of the record this one stands on.
  bool holds_deletes_for_another(const FileKind& file, const void* holder) const;
  // The holder's last held change deletes `key`: the record is gone for it already.
  bool holds_delete_of(const FileKind& file, const void* holder, std::string_view key) const;
  void flush_held(const FileKind& file);
  void flush_all_held();
  void drop_all_held();
  // The cursor goes away or starts over: the run it held stays, for the next access to write.
  void release_holder(const FileKind& file, const void* holder);
  // How many records a run holds before it is written (a test sets a small one to meet
  // every boundary).
  void set_held_run_limit(std::size_t records) { held_run_limit_ = records; }

 private:
  struct HeldRun {
    const FileKind* file = nullptr;
    const void* holder = nullptr;
    bool deletes = false;  // the run holds keys to delete, not records to rewrite
    std::string entries;   // `count` records of the file's length (or keys), in rising key order
    std::size_t count = 0;
    std::size_t hint = 0;  // where the last lookup ended: the ranged statement asks in key order
    std::size_t width() const { return deletes ? file->key_length : file->record_length; }
    std::string_view entry(std::size_t i) const;
    std::string_view key(std::size_t i) const { return entry(i).substr(0, file->key_length); }
    // The record (or key) held for `key`, or empty.
    std::string_view find(std::string_view key);
  };
  void hold(const FileKind& file, const void* holder, std::string_view entry, bool deletes);
  // The key of the last record held for the file (empty when none).
  std::string_view last_held_key(const FileKind& file) const;
  void add_held_record_function();
  static void held_record(sqlite3_context* context, int argc, sqlite3_value** argv);

  sqlite3* db_;
  std::filesystem::path path_;
  std::map<std::string, sqlite3_stmt*> statements_;
  std::array<unsigned long long, kOfficeFileCount> generations_{};
  std::function<void()> files_busy_;
  std::array<HeldRun, kOfficeFileCount> held_{};
  HeldRun* flushing_ = nullptr;  // the run the ranged statement is writing
  std::size_t held_run_limit_ = 4096;
};

}  // namespace tb
