// The benchmarks' office on a PostgreSQL server: a cluster of their own at the server's
// durable defaults, the benchmark office loaded into it from its office file, fresh copies
// of it for each round, and a bare libpq connection for the loops the engine is measured
// against.
#pragma once

#include <libpq-fe.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tb::bench {

// Started when made, stopped and removed when it goes.
class BenchCluster {
 public:
  BenchCluster();
  BenchCluster(const BenchCluster&) = delete;
  BenchCluster& operator=(const BenchCluster&) = delete;
  ~BenchCluster();
};

// A plain connection: statements in, binary answers out, any failure thrown.
class PgLink {
 public:
  explicit PgLink(std::string_view database);
  PgLink(const PgLink&) = delete;
  PgLink& operator=(const PgLink&) = delete;
  ~PgLink();
  void exec(const std::string& sql);
  PGresult* query(const char* name, const std::vector<std::string>& params);
  void prepare(const char* name, const char* sql, int params);
  PGconn* get() { return conn_; }

 private:
  PGconn* conn_;
};

std::string server_address(std::string_view database);

// Makes the office at database `name` and fills it with every record of the office file
// `file`, by COPY.
void load_server_office(const std::filesystem::path& file, const std::string& name);

// A new database `copy` holding what database `original` holds.
void copy_database(const std::string& original, const std::string& copy);

// A bytea[] parameter in the server's binary array form.
std::string bytea_array(const std::vector<std::string>& items, std::size_t prefix = std::string::npos);

}  // namespace tb::bench
