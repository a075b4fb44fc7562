// A sequential file's cursor in the PostgreSQL engine: its records in the order they were
// appended, read a batch at a time.
#pragma once

#include <optional>
#include <string>

#include "common/storage/postgresql/pg_connection.h"
#include "common/storage/storage_engine.h"

namespace tb {

class PgEngine;

class PgSequence : public SequenceCursor {
 public:
  PgSequence(PgEngine& engine, const FileKind& kind);
  FileStatus append(std::string_view record) override;
  FileStatus read_next(char* record) override;
  void rewind() override;
  void empty() override;

 private:
  PgEngine& engine_;
  const FileKind& kind_;
  std::string table_;
  std::optional<PgResult> batch_;
  int next_row_ = 0;
  unsigned long long batch_generation_ = 0;
  long long last_seq_ = 0;  // the place of the last record read
};

}  // namespace tb
