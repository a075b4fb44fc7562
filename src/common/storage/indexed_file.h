// An indexed file of the office: records of one fixed length with one unique key,
// kept in byte-by-byte key order. A file is open from the moment it is made until it goes
// away. The operations are those the programs use:
//
//   read (by key), start (position at a key: equal, or not less than),
//   read_next, read_previous, write (refused on a duplicate key),
//   rewrite (refused when the key is absent), erase (delete),
//   rewind (back before the first record), empty (every record removed: a scratch file)
//
// The file keeps a position as an indexed file does: read_next returns the first record
// after the current one, read_previous the last record before it; after start, either
// returns the record that start found. A rewrite or delete of the current record, or any other
// change, leaves the position where it was, so a pass that changes records as it goes
// visits every record once.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "common/records/cust_record.h"
#include "common/records/journal_record.h"
#include "common/records/line_record.h"
#include "common/records/small_records.h"
#include "common/storage/file_status.h"
#include "common/storage/office.h"

namespace tb {

class IndexedFile {
 public:
  using StartMode = tb::StartMode;

  IndexedFile(Office& office, const FileKind& kind) : kind_(kind), cursor_(office.engine().open_indexed(kind)) {}
  IndexedFile(const IndexedFile&) = delete;
  IndexedFile& operator=(const IndexedFile&) = delete;

  // Back before the first record: the next read_next returns it.
  void rewind() { cursor_->rewind(); }
  // Every record removed (a scratch file made ready for a new run).
  void empty() { cursor_->empty(); }

  // `record` receives record_length() bytes.
  FileStatus read(std::string_view key, char* record) { return cursor_->read(key, record); }
  FileStatus start(std::string_view key, StartMode mode = StartMode::kEqual) { return cursor_->start(key, mode); }
  FileStatus read_next(char* record) { return cursor_->read_next(record); }
  FileStatus read_previous(char* record) { return cursor_->read_previous(record); }
  FileStatus write(std::string_view record) { return cursor_->write(record); }
  FileStatus rewrite(std::string_view record) { return cursor_->rewrite(record); }
  FileStatus erase(std::string_view key) { return cursor_->erase(key); }

  const FileKind& kind() const { return kind_; }
  std::string_view name() const { return kind_.name; }
  std::size_t record_length() const { return kind_.record_length; }
  std::size_t key_length() const { return kind_.key_length; }

 private:
  const FileKind& kind_;
  std::unique_ptr<FileCursor> cursor_;  // the engine's: its position in the file
};

// The same file with its record type, so programs read and write whole records; the
// record's length is the file's, checked when the program is built.
template <class R, const FileKind& kKind>
class TypedFile : public IndexedFile {
  static_assert(R::kLength == kKind.record_length, "the record type does not fit the file");

 public:
  using Record = R;
  explicit TypedFile(Office& office) : IndexedFile(office, kKind) {}
  FileStatus read(std::string_view key, R& r) { return IndexedFile::read(key, r.data()); }
  FileStatus read_next(R& r) { return IndexedFile::read_next(r.data()); }
  FileStatus read_previous(R& r) { return IndexedFile::read_previous(r.data()); }
  FileStatus write(const R& r) { return IndexedFile::write(r.bytes()); }
  FileStatus rewrite(const R& r) { return IndexedFile::rewrite(r.bytes()); }
  using IndexedFile::erase;
  using IndexedFile::start;
};

using LineFile = TypedFile<LineRecord, kLineFileKind>;
using CustFile = TypedFile<CustRecord, kCustFileKind>;
using ScoreFile = TypedFile<ScoreRecord, kScoreFileKind>;
using NetFile = TypedFile<NetRecord, kNetFileKind>;
using PitcherFile = TypedFile<PitcherRecord, kPitcherFileKind>;
using JournalFile = TypedFile<JournalRecord, kJournalFileKind>;

}  // namespace tb
