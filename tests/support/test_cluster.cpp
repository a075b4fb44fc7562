/*
 * Runs each statement over its own short connection to the cluster whose folder the state file
 * names, and turns failures into exceptions. Both cluster_exec and ServerDatabase go through
 * cluster_value and share its error handling.
 */
#include "support/test_cluster.h"

#include <libpq-fe.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <stdexcept>

namespace tb::testing {
namespace {

std::string cluster_folder() {
  const char* state = TALLYBOOK_CLUSTER_STATE;
  std::ifstream in(state);
  std::string folder;
  if (!std::getline(in, folder) || folder.empty())
    throw std::runtime_error(std::string("no test cluster: ") + state +
                             " names none (the server tests run under ctest, after the fixture TestCluster.Start;"
                             " if it failed, its output says why)");
  return folder;
}

}  // namespace

std::string cluster_address(std::string_view database) {
  return "host=" + cluster_folder() + " user=postgres dbname=" + std::string(database);
}

std::string cluster_value(std::string_view database, const std::string& sql) {
  PGconn* conn = PQconnectdb(cluster_address(database).c_str());
  if (PQstatus(conn) != CONNECTION_OK) {
    // libpq frees this text with the connection, so it is copied before PQfinish.
    std::string why = PQerrorMessage(conn);
    PQfinish(conn);
    throw std::runtime_error("cannot reach the test cluster: " + why);
  }
  PGresult* result = PQexec(conn, sql.c_str());
  const ExecStatusType status = PQresultStatus(result);
  std::string why = PQresultErrorMessage(result);
  // Copied before PQclear frees the result; a command without rows, such as CREATE DATABASE, gives
  // "".
  std::string value = status == PGRES_TUPLES_OK && PQntuples(result) > 0 ? PQgetvalue(result, 0, 0) : "";
  PQclear(result);
  PQfinish(conn);
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
    throw std::runtime_error("the test cluster refused " + sql + ": " + why);
  return value;
}

void cluster_exec(std::string_view database, const std::string& sql) { cluster_value(database, sql); }

ServerDatabase::ServerDatabase() {
  static std::atomic<int> made{0};
  // The process number separates test programs running side by side, the counter the databases
  // within one.
  name_ = "office_" + std::to_string(::getpid()) + "_" + std::to_string(++made);
  cluster_exec("postgres", "CREATE DATABASE " + name_);
}

ServerDatabase::~ServerDatabase() {
  try {
    // Sent from the postgres database because PostgreSQL cannot drop the one a session is
    // connected to; FORCE ends sessions still open on it.
    cluster_exec("postgres", "DROP DATABASE IF EXISTS " + name_ + " WITH (FORCE)");
  } catch (...) {
    // The cluster goes at the end of the run with every database on it.
  }
}

}  // namespace tb::testing
