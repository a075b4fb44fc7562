/*
 * Turns an SQLite result code into the exception and message the operator sees. The office's path
 * is asked of the connection, so a caller needs only the handle.
 */
#include "common/storage/sqlite/sqlite_errors.h"

#include "common/storage/storage_error.h"

namespace tb {

std::string damaged_office(const std::filesystem::path& path, std::string_view what) {
  return "the office at " + path.string() + " is damaged (" + std::string(what) +
         "): run `sqlite3 " + path.string() + " 'PRAGMA integrity_check'` to see where, and restore it from a backup";
}

void throw_failure(sqlite3* db, int rc, std::string_view what) {
  const std::filesystem::path path = sqlite3_db_filename(db, "main");
  const std::string reason = std::string(what) + ": " + sqlite3_errmsg(db);
  // The low byte is the primary code, so extended codes fall in with their family:
  // SQLITE_BUSY_SNAPSHOT, 517, gives 5, SQLITE_BUSY.
  switch (rc & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      throw StorageBusy(std::string(what) + " waited too long in " + path.string());
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      throw StorageError(damaged_office(path, reason));
    case SQLITE_FULL:
      throw StorageError("disk full: the office at " + path.string() + " could not be written (" + reason +
                         "); the work under way was not kept: make room on the disk and do it again");
    default:
      throw StorageError(std::string(what) + " failed in " + path.string() + ": " + sqlite3_errmsg(db));
  }
}

}  // namespace tb
