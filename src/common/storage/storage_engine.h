// What an office asks of the engine that keeps its files: open files with a position in them,
// accesses by key and by position that answer with a file status, the units of work, the
// wait for another terminal, the claims on a schedule date, and a copy of the whole office.
// Everything above this line (the files, the unit of work, the office, every program) works
// through it alone; an engine's own connection, statements and errors stay behind it.
//
// An engine reports a failure of the storage itself (a damaged office, a full disk, another
// terminal holding the files too long) by throwing StorageError or StorageBusy
// (common/storage/office.h), never as a file status: a unit it interrupts is rolled back
// by the UnitOfWork that holds it.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "common/records/file_kind.h"
#include "common/storage/file_status.h"

namespace tb {

enum class StartMode { kEqual, kNotLessThan };

// One open indexed file: records of the file's length with one unique key, in byte-by-byte
// key order, and a position. read_next returns the first record after the current one,
// read_previous the last before it; after start, either returns the record start found. A
// write, rewrite or delete (of the current record or any other) leaves the position where
// it was, so a pass that changes records as it goes meets every record once.
class FileCursor {
 public:
  virtual ~FileCursor() = default;
  // `record` receives the file's record length in bytes. "23": no record with the key.
  virtual FileStatus read(std::string_view key, char* record) = 0;
  // "23": no record at the key (kEqual) or from it on (kNotLessThan).
  virtual FileStatus start(std::string_view key, StartMode mode) = 0;
  // "10": no record after (before) the position.
  virtual FileStatus read_next(char* record) = 0;
  virtual FileStatus read_previous(char* record) = 0;
  // "22": a record with the key is on file already.
  virtual FileStatus write(std::string_view record) = 0;
  // "23": no record with the key.
  virtual FileStatus rewrite(std::string_view record) = 0;
  virtual FileStatus erase(std::string_view key) = 0;
  // Back before the first record: the next read_next returns it.
  virtual void rewind() = 0;
  // Every record of the file removed, the position before the first.
  virtual void empty() = 0;
};

// One open sequential file: records read back in the order they were appended.
class SequenceCursor {
 public:
  virtual ~SequenceCursor() = default;
  virtual FileStatus append(std::string_view record) = 0;
  // "10": no record after the last one read.
  virtual FileStatus read_next(char* record) = 0;
  virtual void rewind() = 0;
  virtual void empty() = 0;
};

// What a terminal has open on one schedule date (common/storage/date_claim.h).
enum class DateWork { kScoreEntry, kWagerEntry, kSettlement };

// A date claimed, held while it lives.
class DateHold {
 public:
  virtual ~DateHold() = default;
};

struct DateClaimAnswer {
  std::unique_ptr<DateHold> hold;               // none: refused
  DateWork in_the_way = DateWork::kSettlement;  // when refused: what another terminal has open
};

class StorageEngine {
 public:
  virtual ~StorageEngine() = default;

  // The file's cursor, usable at once, standing before its first record.
  virtual std::unique_ptr<FileCursor> open_indexed(const FileKind& file) = 0;
  virtual std::unique_ptr<SequenceCursor> open_sequential(const FileKind& file) = 0;

  // Units of work, nested. The outermost takes the office's write lock when it begins, so
  // that it never fails halfway turning from reading to writing while another terminal
  // writes; a wait for the lock that runs out calls the files-busy answer and waits again.
  // Everything written from begin to commit of the outermost unit reaches the files
  // together, durably, or not at all; a nested unit rolled back takes back its own work only.
  // A unit sees the files as they stand when it begins.
  virtual void begin_unit() = 0;
  virtual void commit_unit() = 0;
  virtual void roll_back_unit() = 0;
  // The operator is told and answers (any key), and the unit waits again. Without one a unit
  // waits on.
  virtual void when_files_busy(std::function<void()> tell_operator) = 0;

  // Claims `date` (six characters) for `work` at once, never waiting. Score entries and
  // wager entries of a date are held at any number of terminals together; a settlement of
  // the date is held alone, refused while any entry of it is held, and refuses every entry
  // while it is held. Claims are seen by every program on the office, whatever its
  // connection, and a program that ends in any way, a kill included, holds none.
  virtual DateClaimAnswer claim_date(DateWork work, std::string_view date) = 0;

  // A consistent copy of the office at `dest`, a new file (refused when anything stands
  // there), taken while other terminals go on working: every unit committed when it began,
  // none still open. A copy that could not be finished is removed.
  virtual void back_up(const std::filesystem::path& dest) = 0;
};

}  // namespace tb
