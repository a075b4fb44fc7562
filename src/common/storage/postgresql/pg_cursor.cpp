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

void PgCursor::flush_held_unless_mine() {
  if (!engine_.held().held_by(kind_, this)) flush_held();
}

bool PgCursor::batch_current() const { return batch_ && batch_generation_ == engine_.generation(kind_); }

void PgCursor::drop_batch() {
  batch_.reset();
  batch_size_ = 0;
}

void PgCursor::rewind() {
  engine_.held().let_go(kind_, this);
  drop_batch();
  position_.clear();
  position_inclusive_ = true;
  has_read_ = false;
}

void PgCursor::empty() {
  rewind();
  engine_.in_a_unit([&] {
    flush_held();
    engine_.connection().run("DELETE FROM " + table_, {}, "emptying a file");
  });
  engine_.bump_generation(kind_);
  if (engine_.in_unit()) engine_.know_emptied(kind_);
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
  read_generation_ = engine_.generation(kind_);
  has_read_ = true;
  std::memcpy(record, bytes.data(), bytes.size());
  return FileStatus::ok();
}

void PgCursor::fetch(std::string_view from, bool inclusive) {
  // What this office holds from there on must be on the server before it answers.
  if (engine_.held().holds_from(kind_, from)) flush_held();
  batch_size_ = batch_size_ == 0 ? kFirstBatch : std::min(batch_size_ * 4, kLargestBatch);
  const std::string sql = "SELECT key, record FROM " + table_ + " WHERE key " + (inclusive ? ">=" : ">") +
                          " $1 ORDER BY key LIMIT $2";
  batch_from_.assign(from);
  batch_inclusive_ = inclusive;
  batch_.emplace(engine_.connection().run(sql, {batch_from_, int8_param(batch_size_)}, "read next"));
  batch_generation_ = engine_.generation(kind_);
  batch_reaches_end_ = batch_->rows() < batch_size_;
  next_row_ = 0;
}

int PgCursor::row_in_batch(std::string_view key) const {
  if (!batch_current() || key < batch_from_ || (key == batch_from_ && !batch_inclusive_)) return -1;
  // Only ahead of the position: the records before it may have been changed since, by this
  // cursor among others.
  if (!ahead_of_position(key)) return -1;
  int low = 0, high = batch_->rows();
  while (low < high) {
    const int middle = (low + high) / 2;
    if (batch_->bytes(middle, 0) < key) low = middle + 1;
    else high = middle;
  }
  if (low == batch_->rows() && !batch_reaches_end_) return -1;
  return low;
}

FileStatus PgCursor::read(std::string_view key, char* record) {
  flush_held_unless_mine();
  if (engine_.held().holds_from(kind_, key)) flush_held();
  drop_batch();
  PgResult row = engine_.connection().run("SELECT key, record FROM " + table_ + " WHERE key = $1", {key}, "read");
  if (row.rows() == 0) {
    position_.assign(key);
    position_inclusive_ = false;
    has_read_ = false;
    return FileStatus::not_found();
  }
  return deliver(row, 0, record);
}

FileStatus PgCursor::start(std::string_view key, StartMode mode) {
  flush_held_unless_mine();
  // A start ahead inside the batch (past what this cursor holds) needs no fetch.
  int row = engine_.held().holds_from(kind_, key) ? -1 : row_in_batch(key);
  if (row < 0) {
    // A walk that skips ahead goes on growing its batches; a start back begins small again.
    const bool skips_ahead = batch_ && ahead_of_position(key);
    batch_.reset();
    if (!skips_ahead) batch_size_ = 0;
    fetch(key, true);
    row = 0;
  }
  if (row >= batch_->rows() || (mode == StartMode::kEqual && batch_->bytes(row, 0) != key)) {
    drop_batch();
    return FileStatus::not_found();
  }
  next_row_ = row;
  position_.assign(batch_->bytes(row, 0));
  position_inclusive_ = true;
  has_read_ = false;
  return FileStatus::ok();
}

FileStatus PgCursor::read_next(char* record) {
  flush_held_unless_mine();
  if (!batch_current()) batch_.reset();
  if (batch_ && next_row_ >= batch_->rows()) {
    if (batch_reaches_end_) return FileStatus::end_of_file();
    batch_.reset();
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
  const std::string sql = "SELECT key, record FROM " + table_ + " WHERE key " +
                          (position_inclusive_ ? "<=" : "<") + " $1 ORDER BY key DESC LIMIT 1";
  PgResult row = engine_.connection().run(sql, {position_}, "read previous");
  if (row.rows() == 0) return FileStatus::end_of_file();
  return deliver(row, 0, record);
}

bool PgCursor::stands_on_unchanged(std::string_view key) const {
  return has_read_ && !position_inclusive_ && key == position_ && read_generation_ == engine_.generation(kind_);
}

bool PgCursor::ahead_of_position(std::string_view key) const {
  return key > position_ || (key == position_ && position_inclusive_);
}

void PgCursor::changed_own(std::string_view key) {
  const bool batch_kept = batch_current() && !ahead_of_position(key);
  const bool read_kept = stands_on_unchanged(key);
  engine_.bump_generation(kind_);
  if (batch_kept) batch_generation_ = engine_.generation(kind_);
  if (read_kept) read_generation_ = engine_.generation(kind_);
}

FileStatus PgCursor::write(std::string_view record) {
  const std::string key(key_of(record));
  if (std::set<std::string>* known = engine_.in_unit() ? engine_.known_keys(kind_) : nullptr) {
    // A file emptied in this unit: its keys are known, the write is held.
    flush_held_unless_mine();
    if (!known->insert(key).second) return FileStatus::duplicate_key();
    engine_.held().hold(kind_, this, HeldKind::kWrite, record);
    engine_.bump_generation(kind_);
    return FileStatus::ok();
  }
  long written = 0;
  engine_.in_a_unit([&] {
    flush_held();
    written = engine_.connection()
                  .run("INSERT INTO " + table_ + " (key, record) VALUES ($1, $2) ON CONFLICT (key) DO NOTHING",
                       {key, record}, "write")
                  .changed();
  });
  if (written == 0) return FileStatus::duplicate_key();
  engine_.bump_generation(kind_);
  return FileStatus::ok();
}

FileStatus PgCursor::rewrite(std::string_view record) {
  const std::string_view key = key_of(record);
  if (!engine_.in_unit() || record.size() != kind_.record_length) return rewrite_now(record);
  flush_held_unless_mine();
  PgHeldChanges& held = engine_.held();
  if (held.holds_delete_of(kind_, key)) return FileStatus::not_found();
  if (held.replace(kind_, record)) {
    changed_own(key);
    return FileStatus::ok();
  }
  std::set<std::string>* known = engine_.known_keys(kind_);
  if (known && known->count(std::string(key)) == 0) return FileStatus::not_found();
  // The record just read is there to rewrite, since nothing changed the file since; its
  // key stays, so the batch after it still holds the records that follow.
  if (!stands_on_unchanged(key)) return rewrite_now(record);
  held.hold(kind_, this, HeldKind::kRewrite, record);
  changed_own(key);
  return FileStatus::ok();
}

FileStatus PgCursor::rewrite_now(std::string_view record) {
  const std::string_view key = key_of(record);
  long written = 0;
  engine_.in_a_unit([&] {
    flush_held();
    written = engine_.connection()
                  .run("UPDATE " + table_ + " SET record = $2 WHERE key = $1", {key, record}, "rewrite")
                  .changed();
  });
  if (written == 0) return FileStatus::not_found();
  changed_own(key);
  return FileStatus::ok();
}

FileStatus PgCursor::erase(std::string_view key) {
  if (!engine_.in_unit()) return erase_now(key);
  flush_held_unless_mine();
  if (engine_.held().holds_delete_of(kind_, key)) return FileStatus::not_found();
  // Deleting the record just read is held like its rewrite (the purge that deletes as it
  // reads); a file whose keys are known deletes at once and forgets the key.
  if (!stands_on_unchanged(key) || engine_.known_keys(kind_)) return erase_now(key);
  engine_.held().hold(kind_, this, HeldKind::kDelete, key);
  changed_own(key);
  has_read_ = false;  // the record read is gone: nothing of it to hold again
  return FileStatus::ok();
}

FileStatus PgCursor::erase_now(std::string_view key) {
  long erased = 0;
  engine_.in_a_unit([&] {
    flush_held();
    erased = engine_.connection().run("DELETE FROM " + table_ + " WHERE key = $1", {key}, "delete").changed();
  });
  if (erased == 0) return FileStatus::not_found();
  if (std::set<std::string>* known = engine_.in_unit() ? engine_.known_keys(kind_) : nullptr)
    known->erase(std::string(key));
  changed_own(key);
  if (key == position_) has_read_ = false;
  return FileStatus::ok();
}

}  // namespace tb
