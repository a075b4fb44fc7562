/*
 * Appends records to a sequential file's table and reads them back in batches, ordered by the seq
 * the server gives each one. The cursor's place is the seq last read, not a row of the batch, so a
 * batch can be dropped and fetched again from there. Appending and emptying bump the file's
 * generation, which makes read_next drop a batch fetched earlier.
 */
#include "common/storage/postgresql/pg_sequence.h"

#include <cstring>

#include "common/storage/postgresql/pg_engine.h"
#include "common/storage/storage_error.h"

namespace tb {
namespace {

constexpr long long kBatch = 1024;

}  // namespace

PgSequence::PgSequence(PgEngine& engine, const FileKind& kind) : engine_(engine), kind_(kind), table_(table_of(kind)) {}

void PgSequence::rewind() {
  batch_.reset();
  // The identity column numbers from 1, so 0 stands before every record.
  last_seq_ = 0;
}

void PgSequence::empty() {
  rewind();
  engine_.in_a_unit([&] { engine_.connection().run("DELETE FROM " + table_, {}, "emptying a file"); });
  engine_.bump_generation(kind_);
}

FileStatus PgSequence::append(std::string_view record) {
  engine_.in_a_unit(
      [&] { engine_.connection().run("INSERT INTO " + table_ + " (record) VALUES ($1)", {record}, "write"); });
  engine_.bump_generation(kind_);
  return FileStatus::ok();
}

FileStatus PgSequence::read_next(char* record) {
  if (batch_ && (batch_generation_ != engine_.generation(kind_) || next_row_ >= batch_->rows())) {
    // In an unchanged file a short batch was the last: after 1000 records the next read ends
    // without a query, but after exactly 1024 another query must come back empty.
    const bool ended = batch_generation_ == engine_.generation(kind_) && batch_->rows() < kBatch;
    batch_.reset();
    if (ended) return FileStatus::end_of_file();
  }
  if (!batch_) {
    batch_.emplace(engine_.connection().run("SELECT seq, record FROM " + table_ + " WHERE seq > $1 ORDER BY seq LIMIT $2",
                                            {int8_param(last_seq_), int8_param(kBatch)}, "read"));
    batch_generation_ = engine_.generation(kind_);
    next_row_ = 0;
    if (batch_->rows() == 0) {
      batch_.reset();
      return FileStatus::end_of_file();
    }
  }
  const int row = next_row_++;
  const std::string_view bytes = batch_->bytes(row, 1);
  // A record of another length than the file's is found only in a damaged office.
  if (bytes.size() != kind_.record_length)
    throw StorageError("the office at " + engine_.connection().shown() + " is damaged (a " + std::string(kind_.name) +
                       " record of " + std::to_string(bytes.size()) + " bytes where " +
                       std::to_string(kind_.record_length) + " belong): restore it from a backup");
  last_seq_ = int8_value(batch_->bytes(row, 0));
  std::memcpy(record, bytes.data(), bytes.size());
  return FileStatus::ok();
}

}  // namespace tb
