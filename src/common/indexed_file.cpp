#include "common/indexed_file.h"

#include <cstring>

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

IndexedFile::IndexedFile(Office& office, std::string_view name)
    : office_(office), kind_(*find_file_kind(name)), table_(name) {
  auto prepare = [&](const std::string& sql) {
    sqlite3_stmt* stmt = nullptr;
    check_sqlite(office_, sqlite3_prepare_v3(office_.db(), sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT,
                                             &stmt, nullptr),
                 "prepare");
    return stmt;
  };
  forward_from_ = prepare("SELECT key, record FROM " + table_ + " WHERE key >= ?1 ORDER BY key");
  forward_after_ = prepare("SELECT key, record FROM " + table_ + " WHERE key > ?1 ORDER BY key");
  read_ = prepare("SELECT key, record FROM " + table_ + " WHERE key = ?1");
  write_ = prepare("INSERT OR IGNORE INTO " + table_ + " (key, record) VALUES (?1, ?2)");
  rewrite_ = prepare("UPDATE " + table_ + " SET record = ?2 WHERE key = ?1");
}

IndexedFile::~IndexedFile() {
  sqlite3_finalize(forward_from_);
  sqlite3_finalize(forward_after_);
  sqlite3_finalize(read_);
  sqlite3_finalize(write_);
  sqlite3_finalize(rewrite_);
}

void IndexedFile::open_input_output() {
  stop_stepping();
  position_.clear();
  position_inclusive_ = true;
}

void IndexedFile::open_output() {
  open_input_output();
  sqlite3_stmt* stmt = office_.statement("DELETE FROM " + table_);
  Reset reset{stmt};
  check_sqlite(office_, sqlite3_step(stmt), "emptying a file");
  changed();
}

void IndexedFile::close() { open_input_output(); }

void IndexedFile::stop_stepping() {
  if (stepping_) sqlite3_reset(stepping_);
  stepping_ = nullptr;
}

void IndexedFile::changed() { office_.bump_generation(kind_); }

std::string_view IndexedFile::key_of_row(sqlite3_stmt* stmt) {
  return {static_cast<const char*>(sqlite3_column_blob(stmt, 0)), std::size_t(sqlite3_column_bytes(stmt, 0))};
}

FileStatus IndexedFile::deliver(sqlite3_stmt* stmt, char* record) {
  const void* key = sqlite3_column_blob(stmt, 0);
  position_.assign(static_cast<const char*>(key), sqlite3_column_bytes(stmt, 0));
  position_inclusive_ = false;
  std::size_t length = std::min<std::size_t>(sqlite3_column_bytes(stmt, 1), kind_.record_length);
  std::memcpy(record, sqlite3_column_blob(stmt, 1), length);
  std::memset(record + length, ' ', kind_.record_length - length);
  return FileStatus::ok();
}

FileStatus IndexedFile::read(std::string_view key, char* record) {
  stop_stepping();
  sqlite3_stmt* stmt = read_;
  Reset reset{stmt};
  bind_blob(stmt, 1, key);
  int rc = sqlite3_step(stmt);
  check_sqlite(office_, rc, "read");
  if (rc != SQLITE_ROW) {
    position_.assign(key);
    position_inclusive_ = false;
    return FileStatus::not_found();
  }
  return deliver(stmt, record);
}

FileStatus IndexedFile::start(std::string_view key, StartMode mode) {
  stop_stepping();
  const char* op = mode == StartMode::kEqual ? " = ?1" : " >= ?1";
  sqlite3_stmt* stmt = office_.statement("SELECT key FROM " + table_ + " WHERE key" + op + " ORDER BY key LIMIT 1");
  Reset reset{stmt};
  bind_blob(stmt, 1, key);
  int rc = sqlite3_step(stmt);
  check_sqlite(office_, rc, "start");
  if (rc != SQLITE_ROW) return FileStatus::not_found();
  // The file stands at the record found, so the next read in either direction returns it.
  position_.assign(static_cast<const char*>(sqlite3_column_blob(stmt, 0)), sqlite3_column_bytes(stmt, 0));
  position_inclusive_ = true;
  return FileStatus::ok();
}

FileStatus IndexedFile::read_next(char* record) {
  // Keep one statement stepping through the index as long as nothing has changed the
  // file; after any change, seek again from the current key (SQLite gives no order to a
  // statement whose rows changed under it).
  if (stepping_ && stepping_generation_ != office_.generation(kind_)) stop_stepping();
  if (!stepping_) {
    stepping_ = position_inclusive_ ? forward_from_ : forward_after_;
    bind_blob(stepping_, 1, position_);
    stepping_generation_ = office_.generation(kind_);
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
    check_sqlite(office_, rc, "read next");
    return FileStatus::end_of_file();
  }
  return deliver(stepping_, record);
}

FileStatus IndexedFile::read_previous(char* record) {
  stop_stepping();
  const char* op = position_inclusive_ ? " <= ?1" : " < ?1";
  sqlite3_stmt* stmt = office_.statement("SELECT key, record FROM " + table_ + " WHERE key" + op +
                                         " ORDER BY key DESC LIMIT 1");
  Reset reset{stmt};
  bind_blob(stmt, 1, position_);
  int rc = sqlite3_step(stmt);
  check_sqlite(office_, rc, "read previous");
  if (rc != SQLITE_ROW) return FileStatus::end_of_file();
  return deliver(stmt, record);
}

FileStatus IndexedFile::write(std::string_view record) {
  sqlite3_stmt* stmt = write_;
  Reset reset{stmt};
  bind_blob_for_one_step(stmt, 1, key_of(record));
  bind_blob_for_one_step(stmt, 2, record);
  check_sqlite(office_, sqlite3_step(stmt), "write");
  if (sqlite3_changes(office_.db()) == 0) return FileStatus::duplicate_key();
  changed();
  return FileStatus::ok();
}

FileStatus IndexedFile::rewrite(std::string_view record) {
  // Rewriting the record just read keeps its key, so its place in the key order: this
  // file's own stepping statement may go on from it (the common pass that grades or posts
  // as it reads). Every other cursor on the file seeks again.
  bool rewrites_current = stepping_ && stepping_generation_ == office_.generation(kind_) &&
                          !position_inclusive_ && key_of(record) == position_;
  sqlite3_stmt* stmt = rewrite_;
  Reset reset{stmt};
  bind_blob_for_one_step(stmt, 1, key_of(record));
  bind_blob_for_one_step(stmt, 2, record);
  check_sqlite(office_, sqlite3_step(stmt), "rewrite");
  if (sqlite3_changes(office_.db()) == 0) return FileStatus::not_found();
  changed();
  if (rewrites_current) stepping_generation_ = office_.generation(kind_);
  return FileStatus::ok();
}

FileStatus IndexedFile::erase(std::string_view key) {
  sqlite3_stmt* stmt = office_.statement("DELETE FROM " + table_ + " WHERE key = ?1");
  Reset reset{stmt};
  bind_blob(stmt, 1, key);
  check_sqlite(office_, sqlite3_step(stmt), "delete");
  if (sqlite3_changes(office_.db()) == 0) return FileStatus::not_found();
  changed();
  return FileStatus::ok();
}

}  // namespace tb
