// One office = one database holding every data file. The Office is what a program is given
// of the storage: it opens or creates the office and hands the storage to the files and
// the unit of work; nothing of the storage engine shows through it.
#pragma once

#include <filesystem>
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

class Storage;

// Removes an office's file with its journal files (a new office that could not be filled).
void remove_office_files(const std::filesystem::path& path);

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
  // For the files and the unit of work.
  Storage& storage() { return *storage_; }

 private:
  Office(std::filesystem::path path, std::unique_ptr<Storage> storage);
  std::filesystem::path path_;
  std::unique_ptr<Storage> storage_;
};

}  // namespace tb
