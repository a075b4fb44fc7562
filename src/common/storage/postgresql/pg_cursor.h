// An indexed file's cursor in the PostgreSQL engine: its position, and the records after it
// fetched in one keyset query (key after the position, in key order, a batch at a time) so
// that a walk costs a round trip a batch, never one a record; a start that lands inside the
// batch (the walk that skips an account's other dates) costs none. The batch is the file as
// it stood when fetched: any change to the file through this office, and every unit
// boundary, makes the next read fetch again from the position.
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
  // Fetches the records from `from` on (after it, unless inclusive) into the batch.
  void fetch(std::string_view from, bool inclusive);
  bool batch_current() const;
  // The row of the batch where a start at `key` lands, or -1 when the batch cannot tell.
  int row_in_batch(std::string_view key) const;
  FileStatus deliver(const PgResult& rows, int row, char* record);
  void check_length(std::string_view what, std::size_t found, std::size_t belongs) const;
  // Writes what this office holds of the file before an access that could meet it.
  void flush_held();
  void flush_held_unless_mine();
  void drop_batch();
  // The record this cursor has just read, nothing changed since: its rewrite or delete may be held.
  bool stands_on_unchanged(std::string_view key) const;
  // `key` is the current record's, or one after it: what a read next has still to return.
  bool ahead_of_position(std::string_view key) const;
  // After this cursor changed the record at `key`: its batch still holds what follows.
  void changed_own(std::string_view key);
  FileStatus rewrite_now(std::string_view record);
  FileStatus erase_now(std::string_view key);
  std::string_view key_of(std::string_view record) const { return record.substr(0, kind_.key_length); }

  PgEngine& engine_;
  const FileKind& kind_;
  std::string table_;
  std::optional<PgResult> batch_;   // records after batch_from_, as fetched
  std::string batch_from_;
  bool batch_inclusive_ = true;     // the batch starts at batch_from_ itself
  int next_row_ = 0;                // the batch's next record to return
  bool batch_reaches_end_ = false;  // the batch holds every record to the end of the file
  unsigned long long batch_generation_ = 0;
  int batch_size_ = 0;              // grows while a walk goes on
  std::string position_;            // key of the current record, or of a start
  bool position_inclusive_ = true;  // after start: the record at position_ comes next
  unsigned long long read_generation_ = 0;  // when the current record was read
  bool has_read_ = false;
};

}  // namespace tb
