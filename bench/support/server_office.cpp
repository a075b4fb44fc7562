/*
 * Runs a PostgreSQL cluster for the benchmark, fills a database on it from an office file and
 * clones that database for each run. A BenchCluster has to exist before anything here connects,
 * since its constructor starts the server and its destructor stops it. The load streams every
 * keyed file through COPY in binary form, and the prepared queries also exchange binary values, so
 * both rely on the same big-endian integer writers. Failures checked here surface as runtime_error
 * carrying libpq's message.
 */
#include "support/server_office.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "common/records/office_files.h"
#include "common/storage/office.h"
#include "support/test_cluster.h"

namespace tb::bench {
namespace {

void put_int16(std::string& out, std::uint16_t value) {
  out.push_back(char(value >> 8));
  out.push_back(char(value & 0xFF));
}

// Most significant byte first, as PostgreSQL's binary formats require: 17 becomes 00 00 00 11.
void put_int32(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(char((value >> shift) & 0xFF));
}

std::string script_command(const char* action) {
  return std::string("sh ") + TALLYBOOK_SOURCE_DIR + "/tests/support/test_cluster.sh " + action + " " +
         TALLYBOOK_CLUSTER_STATE + (std::string(action) == "start" ? " durable" : "");
}

}  // namespace

BenchCluster::BenchCluster() {
  // The exit status is ignored because there may be no cluster to stop.
  std::system(script_command("stop").c_str());  // one a run left behind
  if (std::system(script_command("start").c_str()) != 0) throw std::runtime_error("the bench cluster did not start");
}

BenchCluster::~BenchCluster() { std::system(script_command("stop").c_str()); }

std::string server_address(std::string_view database) { return testing::cluster_address(database); }

PgLink::PgLink(std::string_view database) : conn_(PQconnectdb(server_address(database).c_str())) {
  if (PQstatus(conn_) != CONNECTION_OK) throw std::runtime_error(PQerrorMessage(conn_));
}

PgLink::~PgLink() { PQfinish(conn_); }

// Rows, if the statement yields some, are discarded. The error text belongs to the connection, so
// it survives clearing the result.
void PgLink::exec(const std::string& sql) {
  PGresult* result = PQexec(conn_, sql.c_str());
  const ExecStatusType status = PQresultStatus(result);
  PQclear(result);
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
    throw std::runtime_error(sql + ": " + PQerrorMessage(conn_));
}

// No parameter types are passed, so the server infers them from the SQL, for example from a cast
// such as $1::bytea[].
void PgLink::prepare(const char* name, const char* sql, int params) {
  PGresult* result = PQprepare(conn_, name, sql, params, nullptr);
  const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
  PQclear(result);
  if (!ok) throw std::runtime_error(std::string(sql) + ": " + PQerrorMessage(conn_));
}

// Parameters and result columns are all binary, so record bytes pass unescaped and may contain
// zeros; the explicit lengths make that possible. The caller must PQclear the returned result,
// while a failed one is cleared here before the throw.
PGresult* PgLink::query(const char* name, const std::vector<std::string>& params) {
  std::vector<const char*> values;
  std::vector<int> lengths, formats(params.size(), 1);
  for (const auto& p : params) {
    values.push_back(p.data());
    lengths.push_back(int(p.size()));
  }
  PGresult* result =
      PQexecPrepared(conn_, name, int(params.size()), values.data(), lengths.data(), formats.data(), 1);
  const ExecStatusType status = PQresultStatus(result);
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
    PQclear(result);
    throw std::runtime_error(std::string(name) + ": " + PQerrorMessage(conn_));
  }
  return result;
}

// Builds the binary form of a one-dimensional array: dimensions, null flag, element type, element
// count, lower bound, then each item behind its length. Items are cut to the prefix, which lets
// whole records serve as a key array: "abc" and "de" with prefix 2 give "ab" and "de", 20 + 2 x 6
// = 32 bytes.
std::string bytea_array(const std::vector<std::string>& items, std::size_t prefix) {
  std::string out;
  put_int32(out, 1);
  put_int32(out, 0);
  put_int32(out, 17);  // bytea
  put_int32(out, std::uint32_t(items.size()));
  put_int32(out, 1);
  for (const auto& item : items) {
    const std::size_t n = std::min(prefix, item.size());
    put_int32(out, std::uint32_t(n));
    out.append(item, 0, n);
  }
  return out;
}

void load_server_office(const std::filesystem::path& file, const std::string& name) {
  testing::cluster_exec("postgres", "CREATE DATABASE " + name);
  { Office::create(server_address(name)); }
  Office source = Office::open(file);
  PgLink link(name);
  for (const FileKind* kind : kOfficeFiles) {
    if (kind->key_length == 0) continue;  // SOUTLN is empty in the benchmark office
    std::string table(kind->name);
    for (char& c : table) c = char(std::tolower((unsigned char)c));
    PGresult* started = PQexec(link.get(), ("COPY " + table + " (key, record) FROM STDIN BINARY").c_str());
    PQclear(started);
    // The length is explicit because the signature ends in a zero byte. Two zero words follow: no
    // flags and no header extension.
    std::string data("PGCOPY\n\377\r\n\0", 11);
    put_int32(data, 0);
    put_int32(data, 0);
    std::unique_ptr<FileCursor> cursor = source.engine().open_indexed(*kind);
    std::string record(kind->record_length, ' ');
    // Each row is a field count of 2, then key and record, each behind its length; the key is the
    // record's leading bytes.
    while (cursor->read_next(record.data()).is_ok()) {
      put_int16(data, 2);
      put_int32(data, std::uint32_t(kind->key_length));
      data.append(record, 0, kind->key_length);
      put_int32(data, std::uint32_t(record.size()));
      data += record;
      // Sending about a megabyte at a time bounds memory; COPY chunks need not end on row
      // boundaries.
      if (data.size() > (1 << 20)) {
        PQputCopyData(link.get(), data.data(), int(data.size()));
        data.clear();
      }
    }
    // A field count of -1 marks the end of the binary data.
    put_int16(data, 0xFFFF);
    PQputCopyData(link.get(), data.data(), int(data.size()));
    PQputCopyEnd(link.get(), nullptr);
    // The outcome of the COPY arrives only after the end marker, and results must be drained to
    // null before the link takes another command.
    PGresult* ended = PQgetResult(link.get());
    const bool ok = PQresultStatus(ended) == PGRES_COMMAND_OK;
    PQclear(ended);
    while (PGresult* rest = PQgetResult(link.get())) PQclear(rest);
    if (!ok) throw std::runtime_error("loading " + table + ": " + PQerrorMessage(link.get()));
  }
  link.exec("VACUUM ANALYZE");
  link.exec("CHECKPOINT");
}

void copy_database(const std::string& original, const std::string& copy) {
  // FORCE disconnects sessions still on the old copy. The original must have no sessions either,
  // or it cannot serve as a template.
  testing::cluster_exec("postgres", "DROP DATABASE IF EXISTS " + copy + " WITH (FORCE)");
  testing::cluster_exec("postgres", "CREATE DATABASE " + copy + " TEMPLATE " + original + " STRATEGY FILE_COPY");
}

}  // namespace tb::bench
