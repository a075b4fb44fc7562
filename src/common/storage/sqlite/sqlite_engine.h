// The SQLite engine of an office: one connection to the office's database file, the
// statements kept for its life, a change counter per file so that open read-next cursors
// know to seek again, the units of work as transactions, the date claims, and the held
// rewrites of its cursors. Nothing above the storage floor includes this header.
#pragma once

#include <sqlite3.h>

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "common/storage/sqlite/held_rewrites.h"
#include "common/storage/storage_engine.h"

namespace tb {

class SqliteEngine : public StorageEngine {
 public:
  // Opens an existing office; refuses a missing file, a foreign database or one lacking a file.
  static std::unique_ptr<SqliteEngine> open(const std::filesystem::path& path);
  // Creates a new, empty office, readable by its owner only; refuses to touch anything
  // already at the path, and leaves nothing behind when it fails.
  static std::unique_ptr<SqliteEngine> create(const std::filesystem::path& path);

  SqliteEngine(sqlite3* db, std::filesystem::path path);
  SqliteEngine(const SqliteEngine&) = delete;
  SqliteEngine& operator=(const SqliteEngine&) = delete;
  ~SqliteEngine() override;

  std::unique_ptr<FileCursor> open_indexed(const FileKind& file) override;
  std::unique_ptr<SequenceCursor> open_sequential(const FileKind& file) override;
  // The outermost unit is a transaction holding the write lock from its start; a nested one
  // a savepoint (for the outermost, a savepoint would make SQLite keep a copy of every page
  // it changes, for a partial rollback no outermost unit ever needs).
  void begin_unit() override;
  void commit_unit() override;
  void roll_back_unit() override;
  void when_files_busy(std::function<void()> tell_operator) override { files_busy_ = std::move(tell_operator); }
  // Advisory locks on the claims file beside the office file (sqlite_date_claims.cpp).
  DateClaimAnswer claim_date(DateWork work, std::string_view date) override;
  void back_up(const std::filesystem::path& dest) override;

  // For the engine's cursors (and the tests that reach under them).
  sqlite3* db() const { return db_; }
  const std::filesystem::path& path() const { return path_; }
  // A prepared statement kept for the life of the engine, keyed by its text.
  sqlite3_stmt* statement(const std::string& sql);
  // A statement the caller finalizes.
  sqlite3_stmt* prepare(const std::string& sql);
  void exec(const char* sql);
  // Throws StorageError unless `rc` is a success of SQLite.
  void check(int rc, const char* what);
  // Throws the StorageError of a damaged office: `what` was found where only a damaged
  // file has it (a record of the wrong length).
  [[noreturn]] void damaged(const std::string& what) const;
  bool in_unit() const { return depth_ > 0; }
  // Raised on every change to a file, so open read-next cursors know to seek again.
  unsigned long long generation(const FileKind& file) const { return generations_[file.number]; }
  void bump_generation(const FileKind& file) { ++generations_[file.number]; }
  HeldRewrites& held() { return held_; }

 private:
  // Ends the reads every statement still holds (a read-next cursor between two calls):
  // a unit must see the files as they are when it starts, not as they were when a cursor
  // began, and nothing may keep an old view of the files after a unit ends.
  void end_reads();
  // After a rollback every file may have changed under an open cursor.
  void bump_all_generations();

  sqlite3* db_;
  std::filesystem::path path_;
  std::map<std::string, sqlite3_stmt*> statements_;
  std::array<unsigned long long, kOfficeFileCount> generations_{};
  std::function<void()> files_busy_;
  HeldRewrites held_;
  int depth_ = 0;  // units begun and not yet committed or rolled back
};

}  // namespace tb
