// A sequential file of the office (SOUTLN): records read back in the order written. Open
// from the moment it is made, reading from the first record.
#pragma once

#include <memory>
#include <string_view>

#include "common/records/small_records.h"
#include "common/storage/file_status.h"
#include "common/storage/office.h"

namespace tb {

class SequentialFile {
 public:
  SequentialFile(Office& office, const FileKind& kind) : kind_(kind), cursor_(office.engine().open_sequential(kind)) {}
  // Every record removed (the listing made ready for a new extract).
  void empty() { cursor_->empty(); }
  // Reads from the first record again.
  void rewind() { cursor_->rewind(); }
  FileStatus write(std::string_view record) { return cursor_->append(record); }
  FileStatus read(char* record) { return cursor_->read_next(record); }
  std::size_t record_length() const { return kind_.record_length; }

 private:
  const FileKind& kind_;
  std::unique_ptr<SequenceCursor> cursor_;
};

struct ListingFile : SequentialFile {
  explicit ListingFile(Office& o) : SequentialFile(o, kListingFileKind) {}
  FileStatus read(ListingRecord& r) { return SequentialFile::read(r.data()); }
  FileStatus write(const ListingRecord& r) { return SequentialFile::write(r.bytes()); }
};

}  // namespace tb
