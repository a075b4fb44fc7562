// A sequential file of the office (SOUTLN): records read back in the order written.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/records/small_records.h"
#include "common/storage/file_status.h"
#include "common/storage/office.h"

namespace tb {

class SequentialFile {
 public:
  SequentialFile(Office& office, const FileKind& kind);
  void open_output();  // empties the file
  void open_input();   // reads from the first record
  void close();
  FileStatus write(std::string_view record);
  FileStatus read(char* record);
  std::size_t record_length() const { return kind_.record_length; }

 private:
  Storage& storage_;
  const FileKind& kind_;
  std::string table_;
  std::int64_t last_seq_ = 0;
};

struct ListingFile : SequentialFile {
  explicit ListingFile(Office& o) : SequentialFile(o, kListingFileKind) {}
  FileStatus read(ListingRecord& r) { return SequentialFile::read(r.data()); }
  FileStatus write(const ListingRecord& r) { return SequentialFile::write(r.bytes()); }
};

}  // namespace tb
