// Which engine keeps an office: the one place that names an engine. An office on a
// PostgreSQL server is named by its address (a postgresql:// URI or a libpq connection
// string); any other name is the path of an office file, kept by SQLite.
#include <system_error>

#include "common/storage/office.h"
#include "common/storage/postgresql/pg_engine.h"
#include "common/storage/sqlite/sqlite_engine.h"

namespace tb {

bool names_a_server(const std::filesystem::path& office) { return PgEngine::names_a_server(office.string()); }

std::unique_ptr<StorageEngine> open_office_engine(const std::filesystem::path& path) {
  if (names_a_server(path)) return PgEngine::open(path.string());
  return SqliteEngine::open(path);
}

Office Office::open(const std::filesystem::path& path) { return Office(path, open_office_engine(path)); }

Office Office::create(const std::filesystem::path& path) {
  if (names_a_server(path)) return Office(path, PgEngine::create(path.string()));
  return Office(path, SqliteEngine::create(path));
}

std::string Office::where() const {
  if (names_a_server(path_)) return server_shown(path_.string());
  return std::filesystem::absolute(path_).string();
}

void remove_office_files(const std::filesystem::path& path) {
  if (names_a_server(path)) {
    PgEngine::remove(path.string());
    return;
  }
  std::error_code ec;
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) std::filesystem::remove(path.string() + suffix, ec);
}

}  // namespace tb
