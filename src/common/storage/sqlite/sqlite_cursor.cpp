#include "common/storage/sqlite/sqlite_cursor.h"

#include <cstring>

#include "common/storage/sqlite/sqlite_engine.h"

namespace tb {
namespace {

void bind_blob(sqlite3_stmt* stmt, int index, std::string_view bytes) {
  sqlite3_bind_blob(stmt, index, bytes.data(), int(bytes.size()), SQLITE_TRANSIENT);
}

// For a statement stepped once while `bytes` lives (read, write, rewrite): no copy.
void bind_blob_for_one_step(sqlite3_stmt* stmt, int index, std::string_view bytes) {
  sqlite3_bind_blob(stmt, index, bytes.data(), int(bytes.size()), SQLITE_STATIC);
}

// Resets a cached statement when the call using it ends, whatever the outcome.
struct Reset {
  sqlite3_stmt* stmt;
  ~Reset() { sqlite3_reset(stmt); }
};

}  // namespace

SqliteCursor::SqliteCursor(SqliteEngine& engine, const FileKind& kind)
    : engine_(engine), kind_(kind), table_(kind.name), held_(engine.held(), kind) {
  auto prepare = [&](const std::string& sql) { return engine_.prepare(sql); };
  forward_from_ = prepare("SELECT key, record FROM " + table_ + " WHERE key >= ?1 ORDER BY key");
  forward_after_ = prepare("SELECT key, record FROM " + table_ + " WHERE key > ?1 ORDER BY key");
  read_ = prepare("SELECT key, record FROM " + table_ + " WHERE key = ?1");
  write_ = prepare("INSERT OR IGNORE INTO " + table_ + " (key, record) VALUES (?1, ?2)");
  rewrite_ = prepare("UPDATE " + table_ + " SET record = ?2 WHERE key = ?1");
}

SqliteCursor::~SqliteCursor() {
  sqlite3_finalize(forward_from_);
  sqlite3_finalize(forward_after_);
  sqlite3_finalize(read_);
  sqlite3_finalize(write_);
  sqlite3_finalize(rewrite_);
}

void SqliteCursor::rewind() {
  held_.let_go();
  stop_stepping();
  position_.clear();
  position_inclusive_ = true;
}

void SqliteCursor::empty() {
  rewind();
  held_.flush();
  sqlite3_stmt* stmt = engine_.statement("DELETE FROM " + table_);
  Reset reset{stmt};
  engine_.check(sqlite3_step(stmt), "emptying a file");
  changed();
}

void SqliteCursor::stop_stepping() {
  if (stepping_) sqlite3_reset(stepping_);
  stepping_ = nullptr;
  found_by_start_ = false;
}

void SqliteCursor::changed() { engine_.bump_generation(kind_); }

std::string_view SqliteCursor::key_of_row(sqlite3_stmt* stmt) {
  return {static_cast<const char*>(sqlite3_column_blob(stmt, 0)), std::size_t(sqlite3_column_bytes(stmt, 0))};
}

// A key or record of another length than the file's is found only in a damaged office.
void SqliteCursor::check_length(std::string_view what, std::size_t found, std::size_t belongs) const {
  if (found != belongs)
    engine_.damaged("a " + std::string(kind_.name) + " " + std::string(what) + " of " + std::to_string(found) +
                     " bytes where " + std::to_string(belongs) + " belong");
}

void SqliteCursor::stand_at(sqlite3_stmt* stmt) {
  const void* key = sqlite3_column_blob(stmt, 0);
  const std::size_t length = std::size_t(sqlite3_column_bytes(stmt, 0));
  check_length("key", length, kind_.key_length);
  position_.assign(static_cast<const char*>(key), length);
}

FileStatus SqliteCursor::deliver(sqlite3_stmt* stmt, char* record) {
  stand_at(stmt);
  position_inclusive_ = false;
  const void* bytes = sqlite3_column_blob(stmt, 1);
  const std::size_t length = std::size_t(sqlite3_column_bytes(stmt, 1));
  check_length("record", length, kind_.record_length);
  std::memcpy(record, bytes, length);
  return FileStatus::ok();
}

FileStatus SqliteCursor::read(std::string_view key, char* record) {
  held_.flush();
  stop_stepping();
  sqlite3_stmt* stmt = read_;
  Reset reset{stmt};
  bind_blob(stmt, 1, key);
  int rc = sqlite3_step(stmt);
  engine_.check(rc, "read");
  if (rc != SQLITE_ROW) {
    position_.assign(key);
    position_inclusive_ = false;
    return FileStatus::not_found();
  }
  return deliver(stmt, record);
}

FileStatus SqliteCursor::start(std::string_view key, StartMode mode) {
  held_.flush();
  stop_stepping();
  // The statement that found the record stays on it, so the read next that follows a start
  // does not seek a second time.
  stepping_ = forward_from_;
  bind_blob(stepping_, 1, key);
  stepping_generation_ = engine_.generation(kind_);
  int rc = sqlite3_step(stepping_);
  if (rc != SQLITE_ROW || (mode == StartMode::kEqual && key_of_row(stepping_) != key)) {
    stop_stepping();
    engine_.check(rc, "start");
    return FileStatus::not_found();
  }
  found_by_start_ = true;
  // The file stands at the record found, so the next read in either direction returns it.
  stand_at(stepping_);
  position_inclusive_ = true;
  return FileStatus::ok();
}

FileStatus SqliteCursor::read_next(char* record) {
  // Keep one statement stepping through the index as long as nothing has changed the
  // file; after any change, seek again from the current key (SQLite gives no order to a
  // statement whose rows changed under it).
  if (!held_.holds_run()) held_.flush();
  if (stepping_ && stepping_generation_ != engine_.generation(kind_)) stop_stepping();
  if (found_by_start_) {
    found_by_start_ = false;
    return deliver(stepping_, record);
  }
  if (!stepping_) {
    stepping_ = position_inclusive_ ? forward_from_ : forward_after_;
    bind_blob(stepping_, 1, position_);
    stepping_generation_ = engine_.generation(kind_);
  }
  int rc = sqlite3_step(stepping_);
  // SQLite leaves undefined whether a statement sees rows changed under it: the record just
  // rewritten may come once more. It is stepped over; anything before it, never expected,
  // makes the file seek again past the position.
  while (rc == SQLITE_ROW && !position_inclusive_ && key_of_row(stepping_) <= position_) {
    if (key_of_row(stepping_) != position_) {
      stop_stepping();
      return read_next(record);
    }
    rc = sqlite3_step(stepping_);
  }
  if (rc != SQLITE_ROW) {
    stop_stepping();
    engine_.check(rc, "read next");
    return FileStatus::end_of_file();
  }
  return deliver(stepping_, record);
}

FileStatus SqliteCursor::read_previous(char* record) {
  held_.flush();
  stop_stepping();
  const char* op = position_inclusive_ ? " <= ?1" : " < ?1";
  sqlite3_stmt* stmt = engine_.statement("SELECT key, record FROM " + table_ + " WHERE key" + op +
                                         " ORDER BY key DESC LIMIT 1");
  Reset reset{stmt};
  bind_blob(stmt, 1, position_);
  int rc = sqlite3_step(stmt);
  engine_.check(rc, "read previous");
  if (rc != SQLITE_ROW) return FileStatus::end_of_file();
  return deliver(stmt, record);
}

FileStatus SqliteCursor::write(std::string_view record) {
  held_.flush();
  sqlite3_stmt* stmt = write_;
  Reset reset{stmt};
  bind_blob_for_one_step(stmt, 1, key_of(record));
  bind_blob_for_one_step(stmt, 2, record);
  engine_.check(sqlite3_step(stmt), "write");
  if (sqlite3_changes(engine_.db()) == 0) return FileStatus::duplicate_key();
  changed();
  return FileStatus::ok();
}

bool SqliteCursor::reads_current_key(std::string_view key) const {
  return stepping_ && stepping_generation_ == engine_.generation(kind_) && !position_inclusive_ && key == position_;
}

bool SqliteCursor::may_hold_change_of(std::string_view key) const {
  return reads_current_key(key) && !sqlite3_get_autocommit(engine_.db()) && !held_.another_holds_deletes();
}

FileStatus SqliteCursor::rewrite(std::string_view record) {
  if (held_.holds_delete_of(key_of(record))) return FileStatus::not_found();
  // Rewriting the record just read keeps its key, so its place in the key order: this
  // file's own stepping statement may go on from it (the common pass that grades or posts
  // as it reads). Inside a unit of work the record is held and written with the rest of its
  // run, so the file does not change under the statement at all; the record is known to be
  // there, since nothing has changed the file since it was read.
  if (may_hold_change_of(key_of(record)) && record.size() == kind_.record_length) {
    held_.hold_rewrite(record);
    return FileStatus::ok();
  }
  held_.flush();
  const bool rewrites_current = reads_current_key(key_of(record));
  sqlite3_stmt* stmt = rewrite_;
  Reset reset{stmt};
  bind_blob_for_one_step(stmt, 1, key_of(record));
  bind_blob_for_one_step(stmt, 2, record);
  engine_.check(sqlite3_step(stmt), "rewrite");
  if (sqlite3_changes(engine_.db()) == 0) return FileStatus::not_found();
  changed();
  if (rewrites_current) stepping_generation_ = engine_.generation(kind_);
  return FileStatus::ok();
}

FileStatus SqliteCursor::erase(std::string_view key) {
  // Deleting the record just read, inside a unit of work, is held like its rewrite (the purge
  // that deletes as it reads): the file does not change under the stepping statement, which
  // goes on from the deleted record's key. The record is known to be there; deleted again,
  // it is not.
  if (held_.holds_delete_of(key)) return FileStatus::not_found();
  if (may_hold_change_of(key)) {
    held_.hold_delete(key);
    return FileStatus::ok();
  }
  held_.flush();
  sqlite3_stmt* stmt = engine_.statement("DELETE FROM " + table_ + " WHERE key = ?1");
  Reset reset{stmt};
  bind_blob(stmt, 1, key);
  engine_.check(sqlite3_step(stmt), "delete");
  if (sqlite3_changes(engine_.db()) == 0) return FileStatus::not_found();
  changed();
  return FileStatus::ok();
}

}  // namespace tb
