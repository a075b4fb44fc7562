#include "common/storage/postgresql/pg_cursor.h"

#include <cstring>

#include "common/storage/postgresql/pg_engine.h"
#include "common/storage/storage_error.h"

namespace tb {
namespace {

// A walk's first fetch is small (a read by key is often followed by a few reads next of the
// same account); each further one is larger, up to a few thousand records.
constexpr int kFirstBatch = 16, kLargestBatch = 4096;

}  // namespace

PgCursor::PgCursor(PgEngine& engine, const FileKind& kind) : engine_(engine), kind_(kind), table_(table_of(kind)) {}

PgCursor::~PgCursor() { engine_.held().let_go(kind_, this); }

void PgCursor::flush_held() {
  if (engine_.held().flush(kind_)) engine_.bump_generation(kind_);
}

bool PgCursor::batch_current() const { return batch_ && batch_generation_ == engine_.generation(kind_); }

void PgCursor::rewind() {
  engine_.held().let_go(kind_, this);
  drop_batch();
  batch_size_ = 0;
  position_.clear();
  position_inclusive_ = true;
}

void PgCursor::empty() {
  rewind();
  engine_.in_a_unit([&] {
    flush_held();
    engine_.connection().run("DELETE FROM " + table_, {}, "emptying a file");
  });
  engine_.bump_generation(kind_);
}

// A key or record of another length than the file's is found only in a damaged office.
void PgCursor::check_length(std::string_view what, std::size_t found, std::size_t belongs) const {
  if (found != belongs)
    throw StorageError("the office at " + engine_.connection().shown() + " is damaged (a " + std::string(kind_.name) +
                       " " + std::string(what) + " of " + std::to_string(found) + " bytes where " +
                       std::to_string(belongs) + " belong): restore it from a backup");
}

FileStatus PgCursor::deliver(const PgResult& rows, int row, char* record) {
  const std::string_view key = rows.bytes(row, 0), bytes = rows.bytes(row, 1);
  check_length("key", key.size(), kind_.key_length);
  check_length("record", bytes.size(), kind_.record_length);
  position_.assign(key);
  position_inclusive_ = false;
  std::memcpy(record, bytes.data(), bytes.size());
  return FileStatus::ok();
}

void PgCursor::fetch(std::string_view from, bool inclusive) {
  batch_size_ = batch_size_ == 0 ? kFirstBatch : std::min(batch_size_ * 4, kLargestBatch);
  const std::string sql = "SELECT key, record FROM " + table_ + " WHERE key " + (inclusive ? ">=" : ">") +
                          " $1 ORDER BY key LIMIT $2";
  batch_.emplace(engine_.connection().run(sql, {from, int8_param(batch_size_)}, "read next"));
  batch_generation_ = engine_.generation(kind_);
  batch_reaches_end_ = batch_->rows() < batch_size_;
  next_row_ = 0;
}

FileStatus PgCursor::read(std::string_view key, char* record) {
  flush_held();
  drop_batch();
  batch_size_ = 0;
  PgResult row = engine_.connection().run("SELECT key, record FROM " + table_ + " WHERE key = $1", {key}, "read");
  if (row.rows() == 0) {
    position_.assign(key);
    position_inclusive_ = false;
    return FileStatus::not_found();
  }
  return deliver(row, 0, record);
}

FileStatus PgCursor::start(std::string_view key, StartMode mode) {
  flush_held();
  drop_batch();
  batch_size_ = 0;
  // The batch that found the record is kept, so the read next that follows a start does
  // not ask the server a second time.
  fetch(key, true);
  if (batch_->rows() == 0 || (mode == StartMode::kEqual && batch_->bytes(0, 0) != key)) {
    drop_batch();
    return FileStatus::not_found();
  }
  position_.assign(batch_->bytes(0, 0));
  position_inclusive_ = true;
  return FileStatus::ok();
}

FileStatus PgCursor::read_next(char* record) {
  if (!engine_.held().held_by(kind_, this)) flush_held();
  if (!batch_current()) drop_batch();
  if (batch_ && next_row_ >= batch_->rows()) {
    if (batch_reaches_end_) return FileStatus::end_of_file();
    drop_batch();
  }
  if (!batch_) {
    fetch(position_, position_inclusive_);
    if (batch_->rows() == 0) return FileStatus::end_of_file();
  }
  const int row = next_row_++;
  return deliver(*batch_, row, record);
}

FileStatus PgCursor::read_previous(char* record) {
  flush_held();
  drop_batch();
  batch_size_ = 0;
  const std::string sql = "SELECT key, record FROM " + table_ + " WHERE key " +
                          (position_inclusive_ ? "<=" : "<") + " $1 ORDER BY key DESC LIMIT 1";
  PgResult row = engine_.connection().run(sql, {position_}, "read previous");
  if (row.rows() == 0) return FileStatus::end_of_file();
  return deliver(row, 0, record);
}

FileStatus PgCursor::write(std::string_view record) {
  long written = 0;
  engine_.in_a_unit([&] {
    flush_held();
    written = engine_.connection()
                  .run("INSERT INTO " + table_ + " (key, record) VALUES ($1, $2) ON CONFLICT (key) DO NOTHING",
                       {key_of(record), record}, "write")
                  .changed();
  });
  if (written == 0) return FileStatus::duplicate_key();
  engine_.bump_generation(kind_);
  return FileStatus::ok();
}

bool PgCursor::walks_at(std::string_view key) const {
  return batch_current() && !position_inclusive_ && key == position_ && engine_.in_unit();
}

void PgCursor::keep_batch_after_own_change() {
  const bool kept = batch_current();
  engine_.bump_generation(kind_);
  if (kept) batch_generation_ = engine_.generation(kind_);
}

FileStatus PgCursor::rewrite(std::string_view record) {
  if (engine_.held().holds_delete_of(kind_, this, key_of(record))) return FileStatus::not_found();
  // Rewriting the record just read keeps its key, so its place in the key order: the batch
  // after it still holds the records that follow. Inside a unit the record is held and sent
  // with the rest of its run; it is known to be there, since nothing changed the file since
  // it was read.
  if (walks_at(key_of(record)) && record.size() == kind_.record_length) {
    engine_.held().hold(kind_, this, record, false);
    keep_batch_after_own_change();
    return FileStatus::ok();
  }
  const bool own_record = batch_current() && !position_inclusive_ && key_of(record) == position_;
  long written = 0;
  engine_.in_a_unit([&] {
    flush_held();
    written = engine_.connection()
                  .run("UPDATE " + table_ + " SET record = $2 WHERE key = $1", {key_of(record), record}, "rewrite")
                  .changed();
  });
  if (written == 0) return FileStatus::not_found();
  if (own_record)
    keep_batch_after_own_change();
  else
    engine_.bump_generation(kind_);
  return FileStatus::ok();
}

FileStatus PgCursor::erase(std::string_view key) {
  // Deleting the record just read, inside a unit, is held like its rewrite (the purge that
  // deletes as it reads). Deleted again, it is not there.
  if (engine_.held().holds_delete_of(kind_, this, key)) return FileStatus::not_found();
  if (walks_at(key)) {
    engine_.held().hold(kind_, this, key, true);
    keep_batch_after_own_change();
    return FileStatus::ok();
  }
  const bool own_record = batch_current() && !position_inclusive_ && key == position_;
  long erased = 0;
  engine_.in_a_unit([&] {
    flush_held();
    erased = engine_.connection().run("DELETE FROM " + table_ + " WHERE key = $1", {key}, "delete").changed();
  });
  if (erased == 0) return FileStatus::not_found();
  if (own_record)
    keep_batch_after_own_change();
  else
    engine_.bump_generation(kind_);
  return FileStatus::ok();
}

}  // namespace tb
