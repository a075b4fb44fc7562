// The storage engine behind an office: one SQLite connection, the statements kept for its
// life, and a change counter per file so that open read-next cursors know to seek again.
// Only the files, the unit of work and the office itself include this header.
#pragma once

#include <sqlite3.h>

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "common/file_kind.h"

namespace tb {

class Storage {
 public:
  Storage(sqlite3* db, std::filesystem::path path) : db_(db), path_(std::move(path)) {}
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

 private:
  sqlite3* db_;
  std::filesystem::path path_;
  std::map<std::string, sqlite3_stmt*> statements_;
  std::array<unsigned long long, 6> generations_{};
  std::function<void()> files_busy_;
};

}  // namespace tb
