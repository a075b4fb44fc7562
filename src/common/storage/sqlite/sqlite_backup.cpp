// The office copied through the engine's online backup: one read of the whole office as it
// stands at one moment, the committed units still in the journal included, taken while the
// terminals go on working (a reader never holds up a writer of the office).
#include "common/storage/office.h"
#include "common/storage/sqlite/sqlite_engine.h"

namespace tb {
namespace {

constexpr int kBusyRetries = 100, kBusyRetryMs = 50;

// The files the office keeps beside its own, named after it: the engine's journals and the
// date claims. A copy under one of those names would be taken by the next program to open
// the office for a journal left behind, and deleted, or would stand in for the claims.
bool kept_beside(const std::filesystem::path& office, const std::filesystem::path& dest) {
  const std::filesystem::path where = std::filesystem::weakly_canonical(std::filesystem::absolute(dest));
  const std::string office_name = std::filesystem::weakly_canonical(std::filesystem::absolute(office)).string();
  for (const char* suffix : {"-journal", "-wal", "-shm", "-claims"})
    if (where == office_name + suffix) return true;
  return false;
}

struct Connection {
  sqlite3* db = nullptr;
  ~Connection() { sqlite3_close(db); }
};

struct Backup {
  sqlite3_backup* backup;
  ~Backup() { sqlite3_backup_finish(backup); }
};

}  // namespace

void SqliteEngine::back_up(const std::filesystem::path& dest) {
  if (kept_beside(path_, dest))
    throw OfficeError("a backup cannot be written to " + dest.string() + ": the office keeps a file of its own" +
                      " under that name beside " + path_.string() + "; choose another name");
  create_owner_only(dest);
  std::string failure;
  {
    Connection copy;
    if (sqlite3_open_v2(dest.c_str(), &copy.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
      failure = copy.db ? sqlite3_errmsg(copy.db) : "out of memory";
    } else if (Backup backup{sqlite3_backup_init(copy.db, "main", db_, "main")}; !backup.backup) {
      failure = sqlite3_errmsg(copy.db);
    } else {
      // Every page in one step: the copy is of one moment of the office. A lock the
      // engine holds only for an instant (a checkpoint starting) is waited out.
      int rc = sqlite3_backup_step(backup.backup, -1);
      for (int waited = 0; (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) && waited < kBusyRetries; ++waited) {
        sqlite3_sleep(kBusyRetryMs);
        rc = sqlite3_backup_step(backup.backup, -1);
      }
      if (rc != SQLITE_DONE) failure = (rc & 0xFF) == SQLITE_FULL ? "disk full" : sqlite3_errstr(rc);
    }
  }
  if (failure.empty()) return;
  remove_office_files(dest);
  throw StorageError("the backup of " + path_.string() + " to " + dest.string() + " could not be written (" +
                     failure + "); nothing was kept at " + dest.string());
}

}  // namespace tb
