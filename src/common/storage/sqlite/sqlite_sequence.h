// A sequential file's cursor in the SQLite engine: rows numbered in the order written.
#pragma once

#include <cstdint>
#include <string>

#include "common/storage/storage_engine.h"

namespace tb {

class SqliteEngine;

class SqliteSequence : public SequenceCursor {
 public:
  SqliteSequence(SqliteEngine& engine, const FileKind& kind) : engine_(engine), kind_(kind), table_(kind.name) {}
  FileStatus append(std::string_view record) override;
  FileStatus read_next(char* record) override;
  void rewind() override { last_seq_ = 0; }
  void empty() override;

 private:
  SqliteEngine& engine_;
  const FileKind& kind_;
  std::string table_;
  std::int64_t last_seq_ = 0;  // the row last read
};

}  // namespace tb
