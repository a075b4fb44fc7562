// One connection to the office's database on a PostgreSQL server: statements sent with
// their parameters and answers in binary (a key or record is its bytes, never text), each
// statement prepared once for the life of the connection, and every failure turned into
// what it means to the office.
#pragma once

#include <libpq-fe.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tb {

// The answer of one statement, cleared when it goes.
class PgResult {
 public:
  explicit PgResult(PGresult* result) : result_(result) {}
  PgResult(PgResult&& other) noexcept : result_(other.result_) { other.result_ = nullptr; }
  PgResult& operator=(PgResult&&) = delete;
  PgResult(const PgResult&) = delete;
  ~PgResult() { PQclear(result_); }

  int rows() const { return PQntuples(result_); }
  std::string_view bytes(int row, int column) const {
    return {PQgetvalue(result_, row, column), std::size_t(PQgetlength(result_, row, column))};
  }
  // The rows a write, rewrite or delete changed.
  long changed() const;
  PGresult* get() const { return result_; }

 private:
  PGresult* result_;
};

class PgConnection {
 public:
  // Connects to the office at `address` (a libpq connection string or URI); a server that
  // cannot be reached is an OfficeError naming the server.
  static std::unique_ptr<PgConnection> connect(const std::string& address);
  PgConnection(PGconn* conn, std::string shown);
  PgConnection(const PgConnection&) = delete;
  PgConnection& operator=(const PgConnection&) = delete;
  ~PgConnection();

  // The server and database as messages name them: never a password.
  const std::string& shown() const { return shown_; }
  // The role the server knows this terminal by.
  std::string user() const { return PQuser(conn_); }

  // A statement without parameters (several may go in one text); throws on failure.
  PgResult exec(const std::string& sql, const char* what);
  // The same, its failure handed back: PGRES_FATAL_ERROR with the server's SQLSTATE.
  PgResult try_exec(const std::string& sql);
  // A statement of the engine's own, prepared once: parameters and answers in binary.
  PgResult run(const std::string& sql, const std::vector<std::string_view>& params, const char* what);
  // Throws the StorageError (or StorageBusy) that a failed answer means.
  [[noreturn]] void fail(const PgResult& result, const char* what) const;
  static std::string_view sqlstate(const PgResult& result);

 private:
  const std::string& prepared(const std::string& sql, int params);

  PGconn* conn_;
  std::string shown_;
  std::map<std::string, std::string> statements_;  // text -> name
};

// A bigint parameter in PostgreSQL's binary form, and one read back.
std::string int8_param(long long value);
long long int8_value(std::string_view bytes);

// The server and database an address names, as messages show them ("/run/tallybook:5432/office",
// "db.shop:5432/office"): the host (or socket folder), its port and the database, no password.
std::string server_shown(const std::string& address);

// An address whose text carries a password is refused: libpq's own means carry it
// (the password file, a service file, peer authentication), never our command line.
void refuse_password_in(const std::string& address);

}  // namespace tb
