/*
 * Appends and reads back rows in seq order, keeping only the last seq read as its position. Each
 * call resets its statement before it returns or throws, so no read stays open between calls.
 */
#include "common/storage/sqlite/sqlite_sequence.h"

#include <cstring>

#include "common/storage/sqlite/sqlite_engine.h"

namespace tb {

void SqliteSequence::empty() {
  sqlite3_stmt* stmt = engine_.statement("DELETE FROM " + table_);
  int rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  engine_.check(rc, "emptying a file");
  // Numbering starts again at 1 in an empty table: a position left at 5 would pass over the next
  // five records.
  last_seq_ = 0;
}

FileStatus SqliteSequence::append(std::string_view record) {
  sqlite3_stmt* stmt = engine_.statement("INSERT INTO " + table_ + " (record) VALUES (?1)");
  sqlite3_bind_blob(stmt, 1, record.data(), int(record.size()), SQLITE_TRANSIENT);
  int rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  engine_.check(rc, "write");
  return FileStatus::ok();
}

FileStatus SqliteSequence::read_next(char* record) {
  sqlite3_stmt* stmt = engine_.statement("SELECT seq, record FROM " + table_ + " WHERE seq > ?1 ORDER BY seq LIMIT 1");
  sqlite3_bind_int64(stmt, 1, last_seq_);
  int rc = sqlite3_step(stmt);
  // SQLITE_DONE passes check and becomes end of file; a real failure throws there.
  if (rc != SQLITE_ROW) {
    sqlite3_reset(stmt);
    engine_.check(rc, "read");
    return FileStatus::end_of_file();
  }
  last_seq_ = sqlite3_column_int64(stmt, 0);
  const void* bytes = sqlite3_column_blob(stmt, 1);
  const std::size_t length = std::size_t(sqlite3_column_bytes(stmt, 1));
  // A record of another length than the file's is found only in a damaged office.
  if (length != kind_.record_length) {
    sqlite3_reset(stmt);
    engine_.damaged("a " + std::string(kind_.name) + " record of " + std::to_string(length) + " bytes where " +
                    std::to_string(kind_.record_length) + " belong");
  }
  // The blob's bytes belong to the statement and last only until its reset, so the copy comes
  // first.
  std::memcpy(record, bytes, length);
  sqlite3_reset(stmt);
  return FileStatus::ok();
}

}  // namespace tb
