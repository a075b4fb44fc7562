#include "common/storage/indexed_file.h"

#include <cstring>

#include "common/storage/storage.h"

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

class IndexedFile::Cursor {
 public:
  Cursor(Storage& storage, const FileKind& kind);
  ~Cursor();
  void open_input_output();
  void open_output();
  FileStatus read(std::string_view key, char* record);
  FileStatus start(std::string_view key, StartMode mode);
  FileStatus read_next(char* record);
  FileStatus read_previous(char* record);
  FileStatus write(std::string_view record);
  FileStatus rewrite(std::string_view record);
  FileStatus erase(std::string_view key);

 private:
  FileStatus deliver(sqlite3_stmt* stmt, char* record);
  void stand_at(sqlite3_stmt* stmt);
  void check_length(std::string_view what, std::size_t found, std::size_t belongs) const;
  static std::string_view key_of_row(sqlite3_stmt* stmt);
  void stop_stepping();
  std::string_view key_of(std::string_view record) const { return record.substr(0, kind_.key_length); }
  void changed();
  // Writes the rewrites held for the file (this cursor's or another's) before an access
  // that could meet them.
  void flush_held() { storage_.flush_held(kind_); }
  bool holds_run() const { return storage_.holds_for(kind_, this); }
  // The file steps on from the record with this key, just read, and nothing changed it since.
  bool reads_current_key(std::string_view key) const;
  // A change of the record with this key, just read, may be held: inside a unit of work, and
  // no other cursor holds deletes of the file that this one has not seen.
  bool may_hold_change_of(std::string_view key) const;

  Storage& storage_;
  const FileKind& kind_;
  std::string table_;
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

IndexedFile::IndexedFile(Office& office, const FileKind& kind)
    : kind_(kind), cursor_(std::make_unique<Cursor>(office.storage(), kind)) {}
IndexedFile::~IndexedFile() = default;
void IndexedFile::open_input_output() { cursor_->open_input_output(); }
void IndexedFile::open_output() { cursor_->open_output(); }
void IndexedFile::close() { cursor_->open_input_output(); }
FileStatus IndexedFile::read(std::string_view key, char* record) { return cursor_->read(key, record); }
FileStatus IndexedFile::start(std::string_view key, StartMode mode) { return cursor_->start(key, mode); }
FileStatus IndexedFile::read_next(char* record) { return cursor_->read_next(record); }
FileStatus IndexedFile::read_previous(char* record) { return cursor_->read_previous(record); }
FileStatus IndexedFile::write(std::string_view record) { return cursor_->write(record); }
FileStatus IndexedFile::rewrite(std::string_view record) { return cursor_->rewrite(record); }
FileStatus IndexedFile::erase(std::string_view key) { return cursor_->erase(key); }

IndexedFile::Cursor::Cursor(Storage& storage, const FileKind& kind)
    : storage_(storage), kind_(kind), table_(kind.name) {
  auto prepare = [&](const std::string& sql) { return storage_.prepare(sql); };
  forward_from_ = prepare("SELECT key, record FROM " + table_ + " WHERE key >= ?1 ORDER BY key");
  forward_after_ = prepare("SELECT key, record FROM " + table_ + " WHERE key > ?1 ORDER BY key");
  read_ = prepare("SELECT key, record FROM " + table_ + " WHERE key = ?1");
  write_ = prepare("INSERT OR IGNORE INTO " + table_ + " (key, record) VALUES (?1, ?2)");
  rewrite_ = prepare("UPDATE " + table_ + " SET record = ?2 WHERE key = ?1");
}

IndexedFile::Cursor::~Cursor() {
  storage_.release_holder(kind_, this);
  sqlite3_finalize(forward_from_);
  sqlite3_finalize(forward_after_);
  sqlite3_finalize(read_);
  sqlite3_finalize(write_);
  sqlite3_finalize(rewrite_);
}

void IndexedFile::Cursor::open_input_output() {
  storage_.release_holder(kind_, this);
  stop_stepping();
  position_.clear();
  position_inclusive_ = true;
}

void IndexedFile::Cursor::open_output() {
  open_input_output();
  flush_held();
  sqlite3_stmt* stmt = storage_.statement("DELETE FROM " + table_);
  Reset reset{stmt};
  storage_.check(sqlite3_step(stmt), "emptying a file");
  changed();
}

void IndexedFile::Cursor::stop_stepping() {
  if (stepping_) sqlite3_reset(stepping_);
  stepping_ = nullptr;
  found_by_start_ = false;
}

void IndexedFile::Cursor::changed() { storage_.bump_generation(kind_); }

std::string_view IndexedFile::Cursor::key_of_row(sqlite3_stmt* stmt) {
  return {static_cast<const char*>(sqlite3_column_blob(stmt, 0)), std::size_t(sqlite3_column_bytes(stmt, 0))};
}

// A key or record of another length than the file's is found only in a damaged office.
void IndexedFile::Cursor::check_length(std::string_view what, std::size_t found, std::size_t belongs) const {
  if (found != belongs)
    storage_.damaged("a " + std::string(kind_.name) + " " + std::string(what) + " of " + std::to_string(found) +
                     " bytes where " + std::to_string(belongs) + " belong");
}

void IndexedFile::Cursor::stand_at(sqlite3_stmt* stmt) {
  const void* key = sqlite3_column_blob(stmt, 0);
  const std::size_t length = std::size_t(sqlite3_column_bytes(stmt, 0));
  check_length("key", length, kind_.key_length);
  position_.assign(static_cast<const char*>(key), length);
}

FileStatus IndexedFile::Cursor::deliver(sqlite3_stmt* stmt, char* record) {
  stand_at(stmt);
  position_inclusive_ = false;
  const void* bytes = sqlite3_column_blob(stmt, 1);
  const std::size_t length = std::size_t(sqlite3_column_bytes(stmt, 1));
  check_length("record", length, kind_.record_length);
  std::memcpy(record, bytes, length);
  return FileStatus::ok();
}

FileStatus IndexedFile::Cursor::read(std::string_view key, char* record) {
  flush_held();
  stop_stepping();
  sqlite3_stmt* stmt = read_;
  Reset reset{stmt};
  bind_blob(stmt, 1, key);
  int rc = sqlite3_step(stmt);
  storage_.check(rc, "read");
  if (rc != SQLITE_ROW) {
    position_.assign(key);
    position_inclusive_ = false;
    return FileStatus::not_found();
  }
  return deliver(stmt, record);
}

FileStatus IndexedFile::Cursor::start(std::string_view key, StartMode mode) {
  flush_held();
  stop_stepping();
  // The statement that found the record stays on it, so the read next that follows a start
  // does not seek a second time.
  stepping_ = forward_from_;
  bind_blob(stepping_, 1, key);
  stepping_generation_ = storage_.generation(kind_);
  int rc = sqlite3_step(stepping_);
  if (rc != SQLITE_ROW || (mode == StartMode::kEqual && key_of_row(stepping_) != key)) {
    stop_stepping();
    storage_.check(rc, "start");
    return FileStatus::not_found();
  }
  found_by_start_ = true;
  // The file stands at the record found, so the next read in either direction returns it.
  stand_at(stepping_);
  position_inclusive_ = true;
  return FileStatus::ok();
}

FileStatus IndexedFile::Cursor::read_next(char* record) {
  // Keep one statement stepping through the index as long as nothing has changed the
  // file; after any change, seek again from the current key (SQLite gives no order to a
  // statement whose rows changed under it).
  if (!holds_run()) flush_held();
  if (stepping_ && stepping_generation_ != storage_.generation(kind_)) stop_stepping();
  if (found_by_start_) {
    found_by_start_ = false;
    return deliver(stepping_, record);
  }
  if (!stepping_) {
    stepping_ = position_inclusive_ ? forward_from_ : forward_after_;
    bind_blob(stepping_, 1, position_);
    stepping_generation_ = storage_.generation(kind_);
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
    storage_.check(rc, "read next");
    return FileStatus::end_of_file();
  }
  return deliver(stepping_, record);
}

FileStatus IndexedFile::Cursor::read_previous(char* record) {
  flush_held();
  stop_stepping();
  const char* op = position_inclusive_ ? " <= ?1" : " < ?1";
  sqlite3_stmt* stmt = storage_.statement("SELECT key, record FROM " + table_ + " WHERE key" + op +
                                         " ORDER BY key DESC LIMIT 1");
  Reset reset{stmt};
  bind_blob(stmt, 1, position_);
  int rc = sqlite3_step(stmt);
  storage_.check(rc, "read previous");
  if (rc != SQLITE_ROW) return FileStatus::end_of_file();
  return deliver(stmt, record);
}

FileStatus IndexedFile::Cursor::write(std::string_view record) {
  flush_held();
  sqlite3_stmt* stmt = write_;
  Reset reset{stmt};
  bind_blob_for_one_step(stmt, 1, key_of(record));
  bind_blob_for_one_step(stmt, 2, record);
  storage_.check(sqlite3_step(stmt), "write");
  if (sqlite3_changes(storage_.db()) == 0) return FileStatus::duplicate_key();
  changed();
  return FileStatus::ok();
}

bool IndexedFile::Cursor::reads_current_key(std::string_view key) const {
  return stepping_ && stepping_generation_ == storage_.generation(kind_) && !position_inclusive_ && key == position_;
}

bool IndexedFile::Cursor::may_hold_change_of(std::string_view key) const {
  return reads_current_key(key) && !sqlite3_get_autocommit(storage_.db()) && !storage_.holds_deletes_for_another(kind_, this);
}

FileStatus IndexedFile::Cursor::rewrite(std::string_view record) {
  if (storage_.holds_delete_of(kind_, this, key_of(record))) return FileStatus::not_found();
  // Rewriting the record just read keeps its key, so its place in the key order: this
  // file's own stepping statement may go on from it (the common pass that grades or posts
  // as it reads). Inside a unit of work the record is held and written with the rest of its
  // run, so the file does not change under the statement at all; the record is known to be
  // there, since nothing has changed the file since it was read.
  if (may_hold_change_of(key_of(record)) && record.size() == kind_.record_length) {
    storage_.hold_rewrite(kind_, this, record);
    return FileStatus::ok();
  }
  flush_held();
  const bool rewrites_current = reads_current_key(key_of(record));
  sqlite3_stmt* stmt = rewrite_;
  Reset reset{stmt};
  bind_blob_for_one_step(stmt, 1, key_of(record));
  bind_blob_for_one_step(stmt, 2, record);
  storage_.check(sqlite3_step(stmt), "rewrite");
  if (sqlite3_changes(storage_.db()) == 0) return FileStatus::not_found();
  changed();
  if (rewrites_current) stepping_generation_ = storage_.generation(kind_);
  return FileStatus::ok();
}

FileStatus IndexedFile::Cursor::erase(std::string_view key) {
  // Deleting the record just read, inside a unit of work, is held like its rewrite (the purge
  // that deletes as it reads): the file does not change under the stepping statement, which
  // goes on from the deleted record's key. The record is known to be there; deleted again,
  // it is not.
  if (storage_.holds_delete_of(kind_, this, key)) return FileStatus::not_found();
  if (may_hold_change_of(key)) {
    storage_.hold_delete(kind_, this, key);
    return FileStatus::ok();
  }
  flush_held();
  sqlite3_stmt* stmt = storage_.statement("DELETE FROM " + table_ + " WHERE key = ?1");
  Reset reset{stmt};
  bind_blob(stmt, 1, key);
  storage_.check(sqlite3_step(stmt), "delete");
  if (sqlite3_changes(storage_.db()) == 0) return FileStatus::not_found();
  changed();
  return FileStatus::ok();
}

}  // namespace tb
