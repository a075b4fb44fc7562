#include "common/storage/office.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>
#include <utility>

#include "common/records/office_files.h"
#include "common/storage/storage.h"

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

std::string damaged(const std::filesystem::path& path, std::string_view what) {
  return "the office at " + path.string() + " is damaged (" + std::string(what) +
         "): run `sqlite3 " + path.string() + " 'PRAGMA integrity_check'` to see where, and restore it from a backup";
}

// What a failure of the storage means to the office: another terminal holding the files
// too long, a damaged file, a full disk, or the engine's own words for anything else.
[[noreturn]] void throw_failure(sqlite3* db, int rc, std::string_view what) {
  const std::filesystem::path path = sqlite3_db_filename(db, "main");
  const std::string reason = std::string(what) + ": " + sqlite3_errmsg(db);
  switch (rc & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      throw StorageBusy(std::string(what) + " waited too long in " + path.string());
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      throw StorageError(damaged(path, reason));
    case SQLITE_FULL:
      throw StorageError("disk full: the office at " + path.string() + " could not be written (" + reason +
                         "); the work under way was not kept: make room on the disk and do it again");
    default:
      throw StorageError(std::string(what) + " failed in " + path.string() + ": " + sqlite3_errmsg(db));
  }
}

// A file that does not begin as every SQLite database does is no office, damaged or not.
bool looks_like_a_database(const std::filesystem::path& path) {
  static constexpr char kMagic[] = "SQLite format 3";  // with its closing zero byte: 16 bytes
  char head[sizeof kMagic] = {};
  std::ifstream file(path, std::ios::binary);
  return file.read(head, sizeof head) && std::equal(head, head + sizeof head, kMagic);
}

sqlite3* open_connection(const std::filesystem::path& path, int flags) {
  sqlite3* db = nullptr;
  // The programs run single-threaded and one connection is never shared between threads.
  if (sqlite3_open_v2(path.c_str(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
    std::string message = db ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close(db);
    throw OfficeError("cannot open the office at " + path.string() + ": " + message);
  }
  sqlite3_busy_timeout(db, 5000);
  return db;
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

void exec_or_throw(sqlite3* db, const std::string& sql) {
  int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) throw_failure(db, rc, sql);
}

// Table names are our own constants, never data: they are the only text put into SQL.
std::string create_table_sql(const FileKind& kind) {
  std::string name(kind.name);
  if (kind.key_length == 0)
    return "CREATE TABLE IF NOT EXISTS " + name + " (seq INTEGER PRIMARY KEY, record BLOB NOT NULL)";
  return "CREATE TABLE IF NOT EXISTS " + name + " (key BLOB PRIMARY KEY, record BLOB NOT NULL) WITHOUT ROWID";
}

}  // namespace

const FileKind* find_file_kind(std::string_view name) {
  for (const FileKind* kind : kOfficeFiles)
    if (kind->name == name) return kind;
  return nullptr;
}

Office::Office(std::filesystem::path path, std::unique_ptr<Storage> storage)
    : path_(std::move(path)), storage_(std::move(storage)) {}

Office::Office(Office&& other) noexcept = default;

Office::~Office() = default;

void Office::when_files_busy(std::function<void()> tell_operator) {
  storage_->when_files_busy(std::move(tell_operator));
}

Office Office::open(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) throw OfficeError(no_office(path, "no office"));
  if (!looks_like_a_database(path)) throw OfficeError(not_an_office(path));
  auto storage = std::make_unique<Storage>(open_connection(path, SQLITE_OPEN_READWRITE), path);
  sqlite3* db = storage->db();
  if (query_int(db, "PRAGMA application_id") != kApplicationId) throw OfficeError(not_an_office(path));
  for (const FileKind* kind : kOfficeFiles) {
    if (has_table(db, kind->name)) continue;
    if (!kind->added_when_missing)
      throw OfficeError("the office at " + path.string() + " has no " + std::string(kind->name) +
                        ": restore it from a backup or create a new office with `tallybook init`");
    // An office made before the file was: it gets the file, empty (another terminal may be
    // adding it at the same moment).
    exec_or_throw(db, create_table_sql(*kind));
  }
  exec_or_throw(db, "PRAGMA journal_mode = WAL");
  // A unit the operator has seen done survives a power cut: every commit syncs the log.
  exec_or_throw(db, "PRAGMA synchronous = FULL");
  // A settlement run rewrites a large part of the account file in one unit of work, and its
  // balance pass changes the same pages again. A page cache that holds them (up to 256 MiB,
  // taken only as used) writes each page to the log once, at commit, instead of spilling
  // it mid-run and writing it a second time.
  exec_or_throw(db, "PRAGMA cache_size = -262144");
  return Office(path, std::move(storage));
}

void create_owner_only(const std::filesystem::path& path) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd >= 0) {
    ::close(fd);
    return;
  }
  if (errno == EEXIST)
    throw OfficeError("an office or other file already exists at " + path.string() + ": it is never touched");
  throw OfficeError("cannot create " + path.string() + ": " + std::strerror(errno));
}

void remove_office_files(const std::filesystem::path& path) {
  std::error_code ec;
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) std::filesystem::remove(path.string() + suffix, ec);
}

Office Office::create(const std::filesystem::path& path) {
  create_owner_only(path);
  try {
    auto storage = std::make_unique<Storage>(open_connection(path, SQLITE_OPEN_READWRITE), path);
    sqlite3* db = storage->db();
    exec_or_throw(db, "PRAGMA journal_mode = WAL");
    exec_or_throw(db, "PRAGMA synchronous = FULL");
    exec_or_throw(db, "BEGIN");
    for (const FileKind* kind : kOfficeFiles) exec_or_throw(db, create_table_sql(*kind));
    exec_or_throw(db, "PRAGMA application_id = " + std::to_string(kApplicationId));
    exec_or_throw(db, "COMMIT");
    return Office(path, std::move(storage));
  } catch (...) {
    // A new office that could not be made whole (a full disk) leaves nothing behind.
    remove_office_files(path);
    throw;
  }
}

Storage::~Storage() {
  for (auto& [sql, stmt] : statements_) sqlite3_finalize(stmt);
  sqlite3_close(db_);
}

sqlite3_stmt* Storage::prepare(const std::string& sql) {
  sqlite3_stmt* stmt = nullptr;
  check(sqlite3_prepare_v3(db_, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr), "prepare");
  return stmt;
}

sqlite3_stmt* Storage::statement(const std::string& sql) {
  auto it = statements_.find(sql);
  if (it != statements_.end()) return it->second;
  return statements_.emplace(sql, prepare(sql)).first->second;
}

void Storage::exec(const char* sql) { exec_or_throw(db_, sql); }

void Storage::begin_unit() {
  end_reads();
  for (;;) {
    const int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) return;
    if ((rc & 0xFF) != SQLITE_BUSY) check(rc, "starting a unit of work");
    if (files_busy_) files_busy_();
  }
}

void Storage::end_reads() {
  for (sqlite3_stmt* stmt = sqlite3_next_stmt(db_, nullptr); stmt; stmt = sqlite3_next_stmt(db_, stmt))
    if (sqlite3_stmt_busy(stmt)) sqlite3_reset(stmt);
  bump_all_generations();
}

void Storage::bump_all_generations() {
  for (auto& generation : generations_) ++generation;
}

void Storage::damaged(const std::string& what) const { throw StorageError(tb::damaged(path_, what)); }

void Storage::check(int rc, const char* what) {
  if (rc == SQLITE_OK || rc == SQLITE_ROW || rc == SQLITE_DONE) return;
  throw_failure(db_, rc, what);
}

}  // namespace tb
