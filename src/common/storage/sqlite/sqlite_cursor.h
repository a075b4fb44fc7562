// An indexed file's cursor in the SQLite engine: the file's statements and its position,
// with the handle on the rewrites and deletes it holds back.
#pragma once

#include <sqlite3.h>

#include <string>
#include <string_view>

#include "common/storage/sqlite/held_rewrites.h"
#include "common/storage/storage_engine.h"

namespace tb {

class SqliteEngine;

class SqliteCursor : public FileCursor {
 public:
  SqliteCursor(SqliteEngine& engine, const FileKind& kind);
  SqliteCursor(const SqliteCursor&) = delete;
  SqliteCursor& operator=(const SqliteCursor&) = delete;
  ~SqliteCursor() override;

  FileStatus read(std::string_view key, char* record) override;
  FileStatus start(std::string_view key, StartMode mode) override;
  FileStatus read_next(char* record) override;
  FileStatus read_previous(char* record) override;
  FileStatus write(std::string_view record) override;
  FileStatus rewrite(std::string_view record) override;
  FileStatus erase(std::string_view key) override;
  void rewind() override;
  void empty() override;

 private:
  FileStatus deliver(sqlite3_stmt* stmt, char* record);
  void stand_at(sqlite3_stmt* stmt);
  void check_length(std::string_view what, std::size_t found, std::size_t belongs) const;
  static std::string_view key_of_row(sqlite3_stmt* stmt);
  void stop_stepping();
  std::string_view key_of(std::string_view record) const { return record.substr(0, kind_.key_length); }
  void changed();
  // The file steps on from the record with this key, just read, and nothing changed it since.
  bool reads_current_key(std::string_view key) const;
  // A change of the record with this key, just read, may be held: inside a unit of work, and
  // no other cursor holds deletes of the file that this one has not seen.
  bool may_hold_change_of(std::string_view key) const;

  SqliteEngine& engine_;
  const FileKind& kind_;
  std::string table_;
  HoldHandle held_;
  sqlite3_stmt* forward_from_ = nullptr;   // key >= ?1, stepped across read_next calls
  sqlite3_stmt* forward_after_ = nullptr;  // key > ?1
  sqlite3_stmt* stepping_ = nullptr;       // the one of the two now stepping, if any
  bool found_by_start_ = false;            // stepping_ stands on the row start found, not yet read
  sqlite3_stmt* read_ = nullptr;           // the three statements of every record access,
  sqlite3_stmt* write_ = nullptr;          // prepared once per open file
  sqlite3_stmt* rewrite_ = nullptr;
  unsigned long long stepping_generation_ = 0;
  std::string position_;                   // key of the current record, or of a start
  bool position_inclusive_ = true;         // after start: the record at position_ comes next
};

}  // namespace tb
