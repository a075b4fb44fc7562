// One office = one SQLite database holding every data file as a table. The Office owns
// the connection; the programs reach the files through IndexedFile and SequentialFile.
#pragma once

#include <sqlite3.h>

#include <array>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tb {

// An office that cannot be opened or created; the message names the path and what to do.
class OfficeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct FileKind {
  std::string_view name;
  std::size_t record_length;
  std::size_t key_length;  // 0: sequential
};

inline constexpr std::array<FileKind, 6> kOfficeFiles{{
    {"LINEFILE", 222, 10},
    {"CUSTFILE", 153, 15},
    {"SCORFILE", 10, 4},
    {"CXTNFILE", 11, 4},
    {"PITCHERS", 25, 3},
    {"SOUTLN", 37, 0},
}};
const FileKind* find_file_kind(std::string_view name);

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
  sqlite3* db() const { return db_; }
  // A prepared statement kept for the life of the office, keyed by its text.
  sqlite3_stmt* statement(const std::string& sql);
  void exec(const char* sql);
  // Raised on every change to a file, so open read-next cursors know to seek again.
  unsigned long long generation(const FileKind& file) const { return generations_[index_of(file)]; }
  void bump_generation(const FileKind& file) { ++generations_[index_of(file)]; }
  // After a rollback every file may have changed under an open cursor.
  void bump_all_generations();

 private:
  Office(std::filesystem::path path, sqlite3* db);
  std::filesystem::path path_;
  sqlite3* db_;
  std::map<std::string, sqlite3_stmt*> statements_;
  // `file` is one of kOfficeFiles: its place there numbers its counter.
  static std::size_t index_of(const FileKind& file) { return std::size_t(&file - kOfficeFiles.data()); }
  std::array<unsigned long long, kOfficeFiles.size()> generations_{};
};

// Raised when SQLite itself fails (disk full, damaged database): never a file status.
class StorageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
void check_sqlite(Office& office, int rc, const char* what);

}  // namespace tb
