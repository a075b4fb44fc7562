// An indexed file's cursor in the PostgreSQL engine: its position, and the records after it
// fetched in one keyset query (key after the position, in key order, a batch at a time) so
// that a walk costs a round trip a batch, never one a record. The batch is the file as it
// stood when fetched: any change to the file through this office, and every unit boundary,
// makes the next read fetch again from the position.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/storage/postgresql/pg_connection.h"
#include "common/storage/storage_engine.h"

namespace tb {

class PgEngine;

class PgCursor : public FileCursor {
 public:
  PgCursor(PgEngine& engine, const FileKind& kind);
  PgCursor(const PgCursor&) = delete;
  PgCursor& operator=(const PgCursor&) = delete;
  ~PgCursor() override;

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
  // Fetches the records after the position (from it, after a start) into the batch.
  void fetch(std::string_view from, bool inclusive);
  bool batch_current() const;
  FileStatus deliver(const PgResult& rows, int row, char* record);
  void check_length(std::string_view what, std::size_t found, std::size_t belongs) const;
  // Writes whatever this office holds of the file before an access that could meet it.
  void flush_held();
  void drop_batch() { batch_.reset(); }
  // The record just read by the walk, nothing changed since: its rewrite or delete may be held.
  bool walks_at(std::string_view key) const;
  // After this cursor changed the record it stands on: its batch still holds what follows.
  void keep_batch_after_own_change();
  std::string_view key_of(std::string_view record) const { return record.substr(0, kind_.key_length); }

  PgEngine& engine_;
  const FileKind& kind_;
  std::string table_;
  std::optional<PgResult> batch_;  // records after the position, as fetched
  int next_row_ = 0;               // the batch's next record to return
  bool batch_reaches_end_ = false; // the batch holds every record to the end of the file
  unsigned long long batch_generation_ = 0;
  int batch_size_ = 0;             // grows while a walk goes on
  std::string position_;           // key of the current record, or of a start
  bool position_inclusive_ = true; // after start: the record at position_ comes next
};

}  // namespace tb
