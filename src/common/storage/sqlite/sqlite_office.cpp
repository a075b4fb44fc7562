// Opening and creating an office's database: the file checked to be an office with every
// file, the journal and the syncing set, the files' tables made.
#include <algorithm>
#include <fstream>
#include <system_error>

#include "common/records/office_files.h"
#include "common/storage/office.h"
#include "common/storage/sqlite/sqlite_engine.h"
#include "common/storage/sqlite/sqlite_errors.h"

namespace tb {
namespace {

// Marks a database as a TALLYBOOK office ("TLYB").
constexpr int kApplicationId = 0x544C5942;

std::string no_office(const std::filesystem::path& path, std::string_view why) {
  return std::string(why) + " at " + path.string() + ": run `tallybook init` to create an office";
}

std::string not_an_office(const std::filesystem::path& path) {
  return path.string() + " is not a TALLYBOOK office: name another file with --db, or run `tallybook init` on a new path";
}

// A file that does not begin as every SQLite database does is no office, damaged or not.
bool looks_like_a_database(const std::filesystem::path& path) {
  static constexpr char kMagic[] = "SQLite format 3";  // with its closing zero byte: 16 bytes
  char head[sizeof kMagic] = {};
  std::ifstream file(path, std::ios::binary);
  return file.read(head, sizeof head) && std::equal(head, head + sizeof head, kMagic);
}

std::unique_ptr<SqliteEngine> connect(const std::filesystem::path& path) {
  sqlite3* db = nullptr;
  // The programs run single-threaded and one connection is never shared between threads.
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
    std::string message = db ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close(db);
    throw OfficeError("cannot open the office at " + path.string() + ": " + message);
  }
  sqlite3_busy_timeout(db, 5000);
  return std::make_unique<SqliteEngine>(db, path);
}

// The one-row answer of a query, or the failure classified.
int query_int(sqlite3* db, const char* sql) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
  int value = rc == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : 0;
  sqlite3_finalize(stmt);
  if (rc != SQLITE_ROW) throw_failure(db, rc, "reading the office's header");
  return value;
}

bool has_table(sqlite3* db, std::string_view name) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ?1", -1, &stmt, nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_bind_text(stmt, 1, name.data(), int(name.size()), SQLITE_STATIC);
    rc = sqlite3_step(stmt);
  }
  sqlite3_finalize(stmt);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) throw_failure(db, rc, "reading the list of files");
  return rc == SQLITE_ROW;
}

// Table names are our own constants, never data: they are the only text put into SQL.
std::string create_table_sql(const FileKind& kind) {
  std::string name(kind.name);
  if (kind.key_length == 0)
    return "CREATE TABLE IF NOT EXISTS " + name + " (seq INTEGER PRIMARY KEY, record BLOB NOT NULL)";
  return "CREATE TABLE IF NOT EXISTS " + name + " (key BLOB PRIMARY KEY, record BLOB NOT NULL) WITHOUT ROWID";
}

}  // namespace

std::unique_ptr<SqliteEngine> SqliteEngine::open(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) throw OfficeError(no_office(path, "no office"));
  if (!looks_like_a_database(path)) throw OfficeError(not_an_office(path));
  std::unique_ptr<SqliteEngine> engine = connect(path);
  sqlite3* db = engine->db();
  if (query_int(db, "PRAGMA application_id") != kApplicationId) throw OfficeError(not_an_office(path));
  for (const FileKind* kind : kOfficeFiles) {
    if (has_table(db, kind->name)) continue;
    if (!kind->added_when_missing)
      throw OfficeError("the office at " + path.string() + " has no " + std::string(kind->name) +
                        ": restore it from a backup or create a new office with `tallybook init`");
    // An office made before the file was: it gets the file, empty (another terminal may be
    // adding it at the same moment).
    engine->exec(create_table_sql(*kind).c_str());
  }
  engine->exec("PRAGMA journal_mode = WAL");
  // A unit the operator has seen done survives a power cut: every commit syncs the log.
  engine->exec("PRAGMA synchronous = FULL");
  // A settlement run rewrites a large part of the account file in one unit of work, and its
  // balance pass changes the same pages again. A page cache that holds them (up to 256 MiB,
  // taken only as used) writes each page to the log once, at commit, instead of spilling
  // it mid-run and writing it a second time.
  engine->exec("PRAGMA cache_size = -262144");
  return engine;
}

std::unique_ptr<SqliteEngine> SqliteEngine::create(const std::filesystem::path& path) {
  create_owner_only(path);
  try {
    std::unique_ptr<SqliteEngine> engine = connect(path);
    engine->exec("PRAGMA journal_mode = WAL");
    engine->exec("PRAGMA synchronous = FULL");
    engine->exec("BEGIN");
    for (const FileKind* kind : kOfficeFiles) engine->exec(create_table_sql(*kind).c_str());
    engine->exec(("PRAGMA application_id = " + std::to_string(kApplicationId)).c_str());
    engine->exec("COMMIT");
    return engine;
  } catch (...) {
    // A new office that could not be made whole (a full disk) leaves nothing behind.
    remove_office_files(path);
    throw;
  }
}

}  // namespace tb
