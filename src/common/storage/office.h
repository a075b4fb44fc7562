// One office = one database holding every data file. The Office is what a program is given
// of the storage: it opens or creates the office and hands the storage to the files and
// the unit of work; nothing of the storage engine shows through it.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>

namespace tb {

// An office that cannot be opened or created; the message names the path and what to do.
class OfficeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Raised when the storage itself fails: a damaged office ("... is damaged ...: run `sqlite3
// FILE 'PRAGMA integrity_check'` ..., restore it from a backup"), a full disk ("disk full:
// ..."), or the engine's own reason. Never a file status.
class StorageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Another program (another terminal) held the office's files for longer than the wait:
// nothing of the unit was written, and it may be tried again.
class StorageBusy : public StorageError {
 public:
  using StorageError::StorageError;
};

class Storage;

// Removes an office's file with its journal files (a new office that could not be filled).
void remove_office_files(const std::filesystem::path& path);
// Makes an empty file at `path`, readable by its owner only (an office holds customer names
// and balances; the engine gives its journal files the same permissions). Refuses, with
// an OfficeError, when anything stands at the path.
void create_owner_only(const std::filesystem::path& path);

class Office {
 public:
  // Opens an existing office; refuses a missing file, a foreign database or one lacking a file.
  static Office open(const std::filesystem::path& path);
  // Creates a new, empty office, readable by its owner only; refuses to touch anything
  // already at the path, and leaves nothing behind when it fails.
  static Office create(const std::filesystem::path& path);

  Office(Office&& other) noexcept;
  Office& operator=(Office&&) = delete;
  ~Office();

  const std::filesystem::path& path() const { return path_; }
  // Called when a unit of work has waited its while for another terminal to finish writing:
  // the operator is told and answers, and the unit waits again. Without it a unit waits on.
  void when_files_busy(std::function<void()> tell_operator);
  // Writes a consistent copy of the office to `dest`, a new file (refused when anything
  // stands there), while other terminals go on working: the copy holds every unit
  // committed when it began, journal included, and none still open. A copy that could
  // not be finished is removed.
  void back_up(const std::filesystem::path& dest);
  // For the files and the unit of work.
  Storage& storage() { return *storage_; }

 private:
  Office(std::filesystem::path path, std::unique_ptr<Storage> storage);
  std::filesystem::path path_;
  std::unique_ptr<Storage> storage_;
};

}  // namespace tb
