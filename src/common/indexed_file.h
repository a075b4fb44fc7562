// An indexed file of the office: records of one fixed length with one unique key,
// kept in byte-by-byte key order. The operations are those the programs use:
//
//   open_input_output / open_output (which empties the file) / close
//   read (by key), start (position at a key: equal, or not less than),
//   read_next, read_previous, write (refused on a duplicate key),
//   rewrite (refused when the key is absent), erase (delete)
//
// The file keeps a position as an indexed file does: read_next returns the first record
// after the current one, read_previous the last record before it; after start, either
// returns the record that start found. A rewrite or delete of the current record, or any other
// change, leaves the position where it was, so a pass that changes records as it goes
// visits every record once.
#pragma once

#include <string>
#include <string_view>

#include "common/cust_record.h"
#include "common/file_status.h"
#include "common/line_record.h"
#include "common/office.h"
#include "common/small_records.h"

namespace tb {

class IndexedFile {
 public:
  enum class StartMode { kEqual, kNotLessThan };

  IndexedFile(Office& office, std::string_view name);
  IndexedFile(const IndexedFile&) = delete;
  IndexedFile& operator=(const IndexedFile&) = delete;
  ~IndexedFile();

  void open_input_output();
  void open_output();
  void close();

  // `record` receives record_length() bytes.
  FileStatus read(std::string_view key, char* record);
  FileStatus start(std::string_view key, StartMode mode = StartMode::kEqual);
  FileStatus read_next(char* record);
  FileStatus read_previous(char* record);
  FileStatus write(std::string_view record);
  FileStatus rewrite(std::string_view record);
  FileStatus erase(std::string_view key);

  std::string_view name() const { return kind_.name; }
  std::size_t record_length() const { return kind_.record_length; }
  std::size_t key_length() const { return kind_.key_length; }

 private:
  FileStatus deliver(sqlite3_stmt* stmt, char* record);
  static std::string_view key_of_row(sqlite3_stmt* stmt);
  void stop_stepping();
  std::string_view key_of(std::string_view record) const { return record.substr(0, kind_.key_length); }
  void changed();

  Office& office_;
  const FileKind& kind_;
  std::string table_;
  sqlite3_stmt* forward_from_ = nullptr;   // key >= ?1, stepped across read_next calls
  sqlite3_stmt* forward_after_ = nullptr;  // key > ?1
  sqlite3_stmt* stepping_ = nullptr;       // the one of the two now stepping, if any
  sqlite3_stmt* read_ = nullptr;           // the three statements of every record access,
  sqlite3_stmt* write_ = nullptr;          // prepared once per open file
  sqlite3_stmt* rewrite_ = nullptr;
  unsigned long long stepping_generation_ = 0;
  std::string position_;                   // key of the current record, or of a start
  bool position_inclusive_ = true;         // after start: the record at position_ comes next
};

// The same file with its record type, so programs read and write whole records.
template <class R>
class TypedFile : public IndexedFile {
 public:
  using Record = R;
  TypedFile(Office& office, std::string_view name) : IndexedFile(office, name) {}
  FileStatus read(std::string_view key, R& r) { return IndexedFile::read(key, r.data()); }
  FileStatus read_next(R& r) { return IndexedFile::read_next(r.data()); }
  FileStatus read_previous(R& r) { return IndexedFile::read_previous(r.data()); }
  FileStatus write(const R& r) { return IndexedFile::write(r.bytes()); }
  FileStatus rewrite(const R& r) { return IndexedFile::rewrite(r.bytes()); }
  using IndexedFile::erase;
  using IndexedFile::start;
};

struct LineFile : TypedFile<LineRecord> {
  explicit LineFile(Office& o) : TypedFile(o, "LINEFILE") {}
};
struct CustFile : TypedFile<CustRecord> {
  explicit CustFile(Office& o) : TypedFile(o, "CUSTFILE") {}
};
struct ScoreFile : TypedFile<ScoreRecord> {
  explicit ScoreFile(Office& o) : TypedFile(o, "SCORFILE") {}
};
struct NetFile : TypedFile<NetRecord> {
  explicit NetFile(Office& o) : TypedFile(o, "CXTNFILE") {}
};
struct PitcherFile : TypedFile<PitcherRecord> {
  explicit PitcherFile(Office& o) : TypedFile(o, "PITCHERS") {}
};

}  // namespace tb
