/*
 * Hands out cursors that share one connection, its kept statements and a change counter per file,
 * and turns units of work into transactions. begin_unit opens a transaction or, inside one, a
 * savepoint, and depth_ tells commit_unit and roll_back_unit which of the two to end. Held changes
 * are written before a unit begins or commits and dropped when it rolls back.
 */
#include "common/storage/sqlite/sqlite_engine.h"

#include "common/storage/sqlite/sqlite_cursor.h"
#include "common/storage/sqlite/sqlite_errors.h"
#include "common/storage/sqlite/sqlite_sequence.h"
#include "common/storage/storage_error.h"

namespace tb {

SqliteEngine::SqliteEngine(sqlite3* db, std::filesystem::path path)
    : db_(db), path_(std::move(path)), held_(*this) {}

SqliteEngine::~SqliteEngine() {
  // SQLite refuses to close a connection that still has unfinalized statements, so they go first.
  for (auto& [sql, stmt] : statements_) sqlite3_finalize(stmt);
  sqlite3_close(db_);
}

std::unique_ptr<FileCursor> SqliteEngine::open_indexed(const FileKind& file) {
  return std::make_unique<SqliteCursor>(*this, file);
}

std::unique_ptr<SequenceCursor> SqliteEngine::open_sequential(const FileKind& file) {
  return std::make_unique<SqliteSequence>(*this, file);
}

sqlite3_stmt* SqliteEngine::prepare(const std::string& sql) {
  sqlite3_stmt* stmt = nullptr;
  check(sqlite3_prepare_v3(db_, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr), "prepare");
  return stmt;
}

sqlite3_stmt* SqliteEngine::statement(const std::string& sql) {
  auto it = statements_.find(sql);
  if (it != statements_.end()) return it->second;
  return statements_.emplace(sql, prepare(sql)).first->second;
}

void SqliteEngine::exec(const char* sql) {
  int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) throw_failure(db_, rc, sql);
}

void SqliteEngine::check(int rc, const char* what) {
  if (rc == SQLITE_OK || rc == SQLITE_ROW || rc == SQLITE_DONE) return;
  throw_failure(db_, rc, what);
}

void SqliteEngine::damaged(const std::string& what) const { throw StorageError(damaged_office(path_, what)); }

void SqliteEngine::begin_unit() {
  held_.flush_all();  // what the enclosing unit holds is its own, not this one's
  if (depth_ > 0) {
    exec("SAVEPOINT unit_of_work");
    ++depth_;
    return;
  }
  end_reads();
  // A wait for the lock that runs out tells the operator, who answers, and the unit waits again.
  for (;;) {
    // exec would throw on a busy database; here busy goes round again, and any other failure
    // leaves through check with depth_ still 0.
    const int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) break;
    if ((rc & 0xFF) != SQLITE_BUSY) check(rc, "starting a unit of work");
    if (files_busy_) files_busy_();
  }
  depth_ = 1;
}

void SqliteEngine::commit_unit() {
  held_.flush_all();
  // A failed COMMIT throws before depth_ drops, so the unit still counts as open for
  // roll_back_unit.
  exec(depth_ == 1 ? "COMMIT" : "RELEASE unit_of_work");
  if (--depth_ == 0) end_reads();
}

void SqliteEngine::roll_back_unit() {
  held_.drop_all();
  // The unit is over whatever the rollback meets (SQLite may have rolled a transaction back
  // itself after a full disk).
  if (--depth_ > 0) {
    exec("ROLLBACK TO unit_of_work");
    // ROLLBACK TO undoes the changes but leaves the savepoint standing; RELEASE removes it.
    exec("RELEASE unit_of_work");
    bump_all_generations();
    return;
  }
  const int rc = sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  end_reads();
  // Autocommit back on means no transaction is left, so an error from ROLLBACK matters only while
  // it is off.
  if (!sqlite3_get_autocommit(db_)) check(rc, "ROLLBACK");
}

void SqliteEngine::end_reads() {
  // The connection's own list also has the statements made by prepare, which statements_ lacks.
  for (sqlite3_stmt* stmt = sqlite3_next_stmt(db_, nullptr); stmt; stmt = sqlite3_next_stmt(db_, stmt))
    if (sqlite3_stmt_busy(stmt)) sqlite3_reset(stmt);
  bump_all_generations();
}

void SqliteEngine::bump_all_generations() {
  for (auto& generation : generations_) ++generation;
}

}  // namespace tb
