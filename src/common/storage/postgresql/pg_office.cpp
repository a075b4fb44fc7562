// Opening and making an office's files in a database on the server: the office's version
// checked, the role's rights on every file checked at the start (not halfway through a
// unit), the files' tables made.
#include "common/records/office_files.h"
#include "common/storage/postgresql/pg_engine.h"
#include "common/storage/storage_error.h"

namespace tb {
namespace {

// The version of the office's tables this build keeps; an office made by a build that keeps
// them otherwise is refused rather than misread.
constexpr int kSchemaVersion = 1;
constexpr const char* kVersionTable = "tallybook_office";

// The account file and the schedule are rewritten in place all day (wagers, scores, the
// settlement's grading and posting); half-full pages let each rewrite stay on its page, so
// the server changes no index for it.
int fill_factor(const FileKind& file) { return file.number <= 1 ? 50 : 100; }

std::string create_table_sql(const FileKind& file) {
  const std::string name = table_of(file);
  if (file.key_length == 0)
    return "CREATE TABLE " + name + " (seq bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY, record bytea NOT NULL)";
  // bytea compares byte by byte, unsigned: the order of the office file's keys.
  return "CREATE TABLE " + name + " (key bytea PRIMARY KEY, record bytea NOT NULL) WITH (fillfactor = " +
         std::to_string(fill_factor(file)) + ")";
}

std::string sql_literal(std::string_view text) { return "'" + std::string(text) + "'"; }

void prepare_session(PgConnection& connection) {
  // A unit waits five seconds for another terminal's, then the operator is told.
  connection.exec("SET lock_timeout = '5s'", "opening the office");
}

bool has_office(PgConnection& connection) {
  PgResult regclass =
      connection.exec(std::string("SELECT to_regclass(") + sql_literal(kVersionTable) + ")", "reading the office");
  return !PQgetisnull(regclass.get(), 0, 0);
}

std::string no_office(const PgConnection& connection) {
  return "no office at " + connection.shown() + ": run `tallybook init` to create an office";
}

void check_version(PgConnection& connection) {
  PgResult version = connection.exec(std::string("SELECT schema_version FROM ") + kVersionTable, "reading the office");
  const std::string found = version.rows() == 1 ? std::string(version.bytes(0, 0)) : "none";
  if (found != std::to_string(kSchemaVersion))
    throw OfficeError("the office at " + connection.shown() + " was made by another version of TALLYBOOK (its files " +
                      "are of version " + found + ", this one keeps version " + std::to_string(kSchemaVersion) +
                      "): open it with the version that made it");
}

// A role without rights is told when the program starts, not halfway through a unit. Each
// right is asked for alone: the server answers a list with whether any of them is held.
void check_rights(PgConnection& connection, const std::string& table, std::string_view name,
                  std::initializer_list<const char*> rights) {
  std::string sql = "SELECT true";
  for (const char* right : rights)
    sql += " AND has_table_privilege(" + sql_literal(table) + ", " + sql_literal(right) + ")";
  if (connection.exec(sql, "reading the rights on the files").bytes(0, 0) != "t")
    throw OfficeError("the role " + connection.user() + " has no rights on " + std::string(name) +
                      " in the office at " + connection.shown() + ": the office's owner grants them (GRANT " +
                      "SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA public TO " + connection.user() + ")");
}

void check_files(PgConnection& connection) {
  check_rights(connection, kVersionTable, "the office's version", {"SELECT"});
  for (const FileKind* file : kOfficeFiles) {
    const std::string table = table_of(*file);
    PgResult regclass = connection.exec("SELECT to_regclass(" + sql_literal(table) + ")", "reading the list of files");
    if (PQgetisnull(regclass.get(), 0, 0))
      throw OfficeError("the office at " + connection.shown() + " has no " + std::string(file->name) +
                        ": restore it from a backup or create a new office with `tallybook init`");
    check_rights(connection, table, file->name, {"SELECT", "INSERT", "UPDATE", "DELETE"});
  }
}

}  // namespace

std::unique_ptr<PgEngine> PgEngine::open(const std::string& address) {
  std::unique_ptr<PgConnection> connection = PgConnection::connect(address);
  if (!has_office(*connection)) throw OfficeError(no_office(*connection));
  check_files(*connection);
  check_version(*connection);
  prepare_session(*connection);
  return std::make_unique<PgEngine>(std::move(connection), address);
}

std::unique_ptr<PgEngine> PgEngine::create(const std::string& address) {
  std::unique_ptr<PgConnection> connection = PgConnection::connect(address);
  if (has_office(*connection))
    throw OfficeError("an office already exists at " + connection->shown() + ": it is never touched");
  std::string sql = "BEGIN;\n";
  sql += std::string("CREATE TABLE ") + kVersionTable + " (schema_version integer NOT NULL);\n";
  sql += std::string("INSERT INTO ") + kVersionTable + " VALUES (" + std::to_string(kSchemaVersion) + ");\n";
  for (const FileKind* file : kOfficeFiles) sql += create_table_sql(*file) + ";\n";
  sql += "COMMIT";
  PgResult made = connection->try_exec(sql);
  if (PQresultStatus(made.get()) != PGRES_COMMAND_OK) {
    connection->try_exec("ROLLBACK");
    connection->fail(made, "creating the office");
  }
  prepare_session(*connection);
  return std::make_unique<PgEngine>(std::move(connection), address);
}

void PgEngine::remove(const std::string& address) {
  std::unique_ptr<PgConnection> connection = PgConnection::connect(address);
  std::string sql = "BEGIN;\n";
  for (const FileKind* file : kOfficeFiles) sql += "DROP TABLE IF EXISTS " + table_of(*file) + ";\n";
  sql += std::string("DROP TABLE IF EXISTS ") + kVersionTable + ";\nCOMMIT";
  connection->exec(sql, "removing the office");
}

}  // namespace tb
