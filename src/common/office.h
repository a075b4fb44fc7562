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

// Raised when the storage itself fails (disk full, damaged database): never a file status.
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

class Office {
 public:
  // Opens an existing office; refuses a missing file, a foreign database or one lacking a file.
  static Office open(const std::filesystem::path& path);
  // Creates a new, empty office; refuses to touch anything already at the path.
  static Office create(const std::filesystem::path& path);

  Office(Office&& other) noexcept;
  Office& operator=(Office&&) = delete;
  ~Office();

  const std::filesystem::path& path() const { return path_; }
  // Called when a unit of work has waited its while for another terminal to finish writing:
  // the operator is told and answers, and the unit waits again. Without it a unit waits on.
  void when_files_busy(std::function<void()> tell_operator);
  // For the files and the unit of work.
  Storage& storage() { return *storage_; }

 private:
  Office(std::filesystem::path path, std::unique_ptr<Storage> storage);
  std::filesystem::path path_;
  std::unique_ptr<Storage> storage_;
};

}  // namespace tb
