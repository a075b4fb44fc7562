// One office = one set of data files kept by one storage engine. The Office is what a
// program is given of the storage: it opens or creates the office and hands its engine to
// the files and the unit of work; nothing of the engine's own workings shows through it.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "common/storage/storage_engine.h"
#include "common/storage/storage_error.h"

namespace tb {

// Removes a new office that could not be filled: an office file with its journal files, or
// the files of an office on a server.
void remove_office_files(const std::filesystem::path& path);
// Whether `office` names an office on a database server (a postgresql:// URI or a libpq
// connection string) rather than an office file.
bool names_a_server(const std::filesystem::path& office);
// Makes an empty file at `path`, readable by its owner only (an office holds customer names
// and balances; the engine gives its journal files the same permissions). Refuses, with
// an OfficeError, when anything stands at the path.
void create_owner_only(const std::filesystem::path& path);

// The engine that keeps the office at `path`, opened on it (Office::open's): for a test
// engine that stands in front of it.
std::unique_ptr<StorageEngine> open_office_engine(const std::filesystem::path& path);

class Office {
 public:
  // Opens an existing office; refuses a missing file, a foreign database or one lacking a file.
  static Office open(const std::filesystem::path& path);
  // Creates a new, empty office, readable by its owner only; refuses to touch anything
  // already at the path, and leaves nothing behind when it fails.
  static Office create(const std::filesystem::path& path);
  // The office at `path` kept by an engine already open on it.
  Office(std::filesystem::path path, std::unique_ptr<StorageEngine> engine);

  Office(Office&& other) noexcept;
  Office& operator=(Office&&) = delete;
  ~Office();

  const std::filesystem::path& path() const { return path_; }
  // The office as the operator is shown it: its file's full path, or the server and
  // database that keep it (never a password).
  std::string where() const;
  // Called when a unit of work has waited its while for another terminal to finish writing:
  // the operator is told and answers, and the unit waits again. Without it a unit waits on.
  void when_files_busy(std::function<void()> tell_operator) { engine_->when_files_busy(std::move(tell_operator)); }
  // Writes a consistent copy of the office to `dest`, a new file (refused when anything
  // stands there), while other terminals go on working: the copy holds every unit
  // committed when it began, journal included, and none still open. A copy that could
  // not be finished is removed.
  void back_up(const std::filesystem::path& dest) { engine_->back_up(dest); }
  // For the files and the unit of work.
  StorageEngine& engine() { return *engine_; }

 private:
  std::filesystem::path path_;
  std::unique_ptr<StorageEngine> engine_;
};

}  // namespace tb
