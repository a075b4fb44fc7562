/*
 * Wraps libpq so that callers deal in bytes and storage errors. An address is first checked for a
 * password, then connected to, and its printable form is kept for messages. Statements run as
 * plain text through exec or, with binary parameters, through run, which prepares each distinct
 * text on first use. Failures of both end in fail, which chooses the exception from the
 * connection's state and the SQLSTATE; try_exec alone leaves that judgement to its caller.
 */
#include "common/storage/postgresql/pg_connection.h"

#include <cstdlib>

#include "common/storage/storage_error.h"

namespace tb {
namespace {

// The options an address gives, read by libpq itself (URI or key=value).
struct Options {
  PQconninfoOption* options = nullptr;
  // Only what the address itself states is seen, not environment defaults. If libpq cannot parse
  // it, options stays null and every get returns empty; the error text is freed here because
  // PQconnectdb reports the problem itself.
  explicit Options(const std::string& address) {
    char* error = nullptr;
    options = PQconninfoParse(address.c_str(), &error);
    PQfreemem(error);
  }
  ~Options() { PQconninfoFree(options); }
  std::string get(std::string_view keyword) const {
    for (PQconninfoOption* o = options; o && o->keyword; ++o)
      if (keyword == o->keyword && o->val && *o->val) return o->val;
    return {};
  }
};

// libpq's message as one line: its hint ("Is the server running ...?") joined on.
std::string one_line(const char* message) {
  std::string text;
  for (const char* c = message ? message : ""; *c; ++c) {
    if (*c != '\n') {
      if (*c != '\t' || text.empty() || text.back() != ' ') text.push_back(*c == '\t' ? ' ' : *c);
      continue;
    }
    while (c[1] == '\t' || c[1] == ' ') ++c;
    if (c[1]) text += "; ";
  }
  return text;
}

}  // namespace

// Most significant byte first, so the loop fills from the end: 258 gives six zero bytes, then 1
// and 2. A negative value keeps its two's complement form, -1 being eight bytes of 0xFF.
std::string int8_param(long long value) {
  std::string out(8, '\0');
  for (int i = 7; i >= 0; --i, value >>= 8) out[std::size_t(i)] = char(value & 0xFF);
  return out;
}

long long int8_value(std::string_view bytes) {
  unsigned long long value = 0;
  // The cast keeps a byte of 0x80 or more from being sign-extended over the bytes already
  // gathered.
  for (char byte : bytes) value = (value << 8) | (unsigned char)byte;
  return (long long)value;
}

// PQcmdTuples gives an empty string for a statement that counts no rows, which reads as 0.
long PgResult::changed() const { return std::strtol(PQcmdTuples(result_), nullptr, 10); }

std::string server_shown(const std::string& address) {
  Options options(address);
  std::string host = options.get("host");
  if (host.empty()) host = options.get("hostaddr");
  if (host.empty()) host = options.get("service").empty() ? "localhost" : "service " + options.get("service");
  std::string shown = host;
  if (const std::string port = options.get("port"); !port.empty()) shown += ":" + port;
  if (const std::string db = options.get("dbname"); !db.empty()) shown += "/" + db;
  return shown;
}

void refuse_password_in(const std::string& address) {
  if (!Options(address).get("password").empty())
    throw OfficeError("the office's address carries a password, and tallybook never takes one: put it in the "
                      "password file (PGPASSFILE) or a service file, or let the server know the user by peer");
}

std::unique_ptr<PgConnection> PgConnection::connect(const std::string& address) {
  refuse_password_in(address);
  PGconn* conn = PQconnectdb(address.c_str());
  std::string shown = server_shown(address);
  if (PQstatus(conn) != CONNECTION_OK) {
    // The message belongs to conn, so it is copied before PQfinish. A failed connection still has
    // to be finished, and a null one is accepted there.
    std::string why = one_line(conn ? PQerrorMessage(conn) : "out of memory");
    PQfinish(conn);
    throw OfficeError("cannot reach the office at " + shown + ": " + why);
  }
  return std::make_unique<PgConnection>(conn, std::move(shown));
}

PgConnection::PgConnection(PGconn* conn, std::string shown) : conn_(conn), shown_(std::move(shown)) {}

PgConnection::~PgConnection() { PQfinish(conn_); }

std::string_view PgConnection::sqlstate(const PgResult& result) {
  const char* state = PQresultErrorField(result.get(), PG_DIAG_SQLSTATE);
  return state ? state : "";
}

// Values come back as text here, unlike run's, so int8_value does not fit them. When the text
// holds several statements, only the last result is returned.
PgResult PgConnection::try_exec(const std::string& sql) { return PgResult(PQexec(conn_, sql.c_str())); }

PgResult PgConnection::exec(const std::string& sql, const char* what) {
  PgResult result = try_exec(sql);
  const ExecStatusType status = PQresultStatus(result.get());
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) fail(result, what);
  return result;
}

const std::string& PgConnection::prepared(const std::string& sql, int params) {
  auto it = statements_.find(sql);
  if (it != statements_.end()) return it->second;
  // Names count up from "tb0". Nothing is removed from the map and a failed prepare adds nothing,
  // so a name in use is not given out twice.
  const std::string name = "tb" + std::to_string(statements_.size());
  PgResult result(PQprepare(conn_, name.c_str(), sql.c_str(), params, nullptr));
  if (PQresultStatus(result.get()) != PGRES_COMMAND_OK) fail(result, "preparing a statement");
  // The reference returned stays good as more statements are added, since a std::map does not move
  // its entries.
  return statements_.emplace(sql, name).first->second;
}

PgResult PgConnection::run(const std::string& sql, const std::vector<std::string_view>& params, const char* what) {
  const std::string& name = prepared(sql, int(params.size()));
  std::vector<const char*> values;
  // Format 1 means binary, so the lengths count and a zero byte inside a record does not end it.
  // The pointers are the caller's own bytes, which must last until the call returns.
  std::vector<int> lengths, formats(params.size(), 1);
  for (std::string_view p : params) {
    values.push_back(p.data());
    lengths.push_back(int(p.size()));
  }
  PgResult result(PQexecPrepared(conn_, name.c_str(), int(params.size()), values.data(), lengths.data(),
                                 formats.data(), 1));
  const ExecStatusType status = PQresultStatus(result.get());
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) fail(result, what);
  return result;
}

void PgConnection::fail(const PgResult& result, const char* what) const {
  const std::string reason = one_line(result.get() ? PQresultErrorMessage(result.get()) : PQerrorMessage(conn_));
  // Asked before the SQLSTATE, because a lost connection often leaves no state to judge by.
  if (PQstatus(conn_) == CONNECTION_BAD)
    throw StorageError("the connection to the office at " + shown_ + " was lost (" + reason +
                       "): the work under way was not kept; do it again when the server is back");
  const std::string_view state = sqlstate(result);
  // A lock not available, a deadlock or a serialization failure comes from other sessions' work,
  // so it gets its own type that a caller can catch apart from lasting failures.
  if (state == "55P03" || state == "40P01" || state == "40001")
    throw StorageBusy(std::string(what) + " waited too long in the office at " + shown_);
  if (state == "53100")
    throw StorageError("disk full: the office at " + shown_ + " could not be written (" + reason +
                       "); the work under way was not kept: make room on the server's disk and do it again");
  if (state == "42501")
    throw StorageError("the role " + user() + " has no rights on the office at " + shown_ + " (" + reason +
                       "): the office's owner grants them (GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN " +
                       "SCHEMA public TO " + user() + ")");
  // The whole XX class is matched by its prefix: PostgreSQL keeps it for internal errors and
  // corrupted data.
  if (state.starts_with("XX"))
    throw StorageError("the office at " + shown_ + " is damaged (" + reason +
                       "): ask the server's administrator to check it, and restore it from a backup");
  throw StorageError(std::string(what) + " failed in the office at " + shown_ + ": " + reason);
}

}  // namespace tb
