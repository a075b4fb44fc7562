#include "common/storage/postgresql/pg_engine.h"

#include <cctype>

#include "common/storage/postgresql/pg_cursor.h"
#include "common/storage/postgresql/pg_sequence.h"
#include "common/storage/storage_error.h"

namespace tb {
namespace {

// The office's write lock: a transaction-level advisory lock in the office's database,
// keyed ("TLYB", 0) in the two-number form of key (the date claims use the one-number form,
// a space of keys of its own).
constexpr const char* kBeginWithWriteLock = "BEGIN; SELECT pg_advisory_xact_lock(1414289730, 0)";

}  // namespace

std::string table_of(const FileKind& file) {
  std::string name(file.name);
  for (char& c : name) c = char(std::tolower((unsigned char)c));
  return name;
}

bool PgEngine::names_a_server(const std::string& address) {
  if (address.starts_with("postgresql://") || address.starts_with("postgres://")) return true;
  if (address.find('=') == std::string::npos) return false;
  char* error = nullptr;
  PQconninfoOption* options = PQconninfoParse(address.c_str(), &error);
  const bool parsed = options != nullptr;
  PQfreemem(error);
  PQconninfoFree(options);
  return parsed;
}

PgEngine::PgEngine(std::unique_ptr<PgConnection> connection, std::string address)
    : connection_(std::move(connection)), address_(std::move(address)), held_(*connection_) {}

PgEngine::~PgEngine() = default;

std::unique_ptr<FileCursor> PgEngine::open_indexed(const FileKind& file) {
  return std::make_unique<PgCursor>(*this, file);
}

std::unique_ptr<SequenceCursor> PgEngine::open_sequential(const FileKind& file) {
  return std::make_unique<PgSequence>(*this, file);
}

void PgEngine::begin_unit() {
  held_.flush_all();  // what the enclosing unit holds is its own, not this one's
  forget_known_keys();
  if (depth_ > 0) {
    connection_->exec("SAVEPOINT unit_of_work", "starting a unit of work");
    ++depth_;
    return;
  }
  // A wait for the lock that runs out (the connection's lock_timeout) tells the operator,
  // who answers, and the unit waits again.
  for (;;) {
    PgResult begun = connection_->try_exec(kBeginWithWriteLock);
    if (PQresultStatus(begun.get()) == PGRES_TUPLES_OK) break;
    connection_->try_exec("ROLLBACK");
    if (PgConnection::sqlstate(begun) != "55P03") connection_->fail(begun, "starting a unit of work");
    if (files_busy_) files_busy_();
  }
  depth_ = 1;
  bump_all_generations();
}

void PgEngine::begin_snapshot() {
  connection_->exec("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY", "reading the office");
  depth_ = 1;
  bump_all_generations();
}

void PgEngine::commit_unit() {
  held_.flush_all();
  forget_known_keys();
  connection_->exec(depth_ == 1 ? "COMMIT" : "RELEASE unit_of_work", "ending a unit of work");
  --depth_;
  bump_all_generations();
}

void PgEngine::roll_back_unit() {
  held_.drop_all();
  forget_known_keys();
  bump_all_generations();
  // The unit is over whatever the rollback meets (a connection lost takes the unit with it).
  if (--depth_ > 0) {
    connection_->exec("ROLLBACK TO unit_of_work; RELEASE unit_of_work", "taking back a unit of work");
    return;
  }
  connection_->try_exec("ROLLBACK");
}

void PgEngine::in_a_unit(const std::function<void()>& change) {
  if (in_unit()) {
    change();
    return;
  }
  begin_unit();
  try {
    change();
  } catch (...) {
    roll_back_unit();
    throw;
  }
  commit_unit();
}

void PgEngine::bump_all_generations() {
  for (auto& generation : generations_) ++generation;
}

}  // namespace tb
