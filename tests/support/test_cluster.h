// The tests' own PostgreSQL cluster (started by the test fixture TestCluster.Start, which
// writes its folder into the build's test-cluster file), and a new database on it for each server office
// a test makes. Without the cluster a test fails, saying why; it never skips.
#pragma once

#include <string>
#include <string_view>

namespace tb::testing {

// The address of `database` on the test cluster, as the superuser postgres.
std::string cluster_address(std::string_view database);
// Runs statements as the cluster's superuser in `database`; fails the test on an error.
void cluster_exec(std::string_view database, const std::string& sql);
// The first value the statement answers, as text ("" when it answers no row).
std::string cluster_value(std::string_view database, const std::string& sql);

// A new, empty database on the cluster, dropped when this goes: the home of one server office.
class ServerDatabase {
 public:
  ServerDatabase();
  ServerDatabase(const ServerDatabase&) = delete;
  ServerDatabase& operator=(const ServerDatabase&) = delete;
  ~ServerDatabase();
  const std::string& name() const { return name_; }
  // The office's address: the database on the cluster's socket.
  std::string address() const { return cluster_address(name_); }
  void exec(const std::string& sql) const { cluster_exec(name_, sql); }
  std::string value(const std::string& sql) const { return cluster_value(name_, sql); }

 private:
  std::string name_;
};

}  // namespace tb::testing
