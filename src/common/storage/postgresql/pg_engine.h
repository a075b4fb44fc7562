// The PostgreSQL engine of an office: one connection to the office's database on the
// server, the units of work as its transactions, the change counters that tell a cursor's
// fetched records from the file as it stands, the rewrites and deletes a pass holds back,
// and the date claims as the server's session locks. Nothing above the storage floor
// includes this header.
//
// Several terminals: one writer at a time. The outermost unit begins its transaction by
// taking the office's write lock (a transaction-level advisory lock) and holds it to its
// end, as the office file's engine does with the file's write lock. The programs' units
// read and then write without naming what they will write, so row locks would have to lock
// every record a unit reads (a settlement reads a million), and a serializable transaction
// refused at commit cannot be tried again by the engine (the operator has seen the unit);
// with one writer at a time no unit ever fails halfway, and each unit's reads, taken after
// the lock, see every unit committed before it (read committed), so nothing another
// terminal wrote is lost. Readers never wait.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "common/storage/postgresql/pg_connection.h"
#include "common/storage/postgresql/pg_held_changes.h"
#include "common/storage/storage_engine.h"

namespace tb {

class PgEngine : public StorageEngine {
 public:
  // Whether `address` names an office on a server: a postgresql:// URI or a libpq
  // key=value connection string. Anything else is the path of an office file.
  static bool names_a_server(const std::string& address);
  // Opens the office at `address`; refuses a server it cannot reach, a database without an
  // office, an office of another version and a role without rights on its files.
  static std::unique_ptr<PgEngine> open(const std::string& address);
  // Makes the office's files in the database at `address`, which must hold none yet.
  static std::unique_ptr<PgEngine> create(const std::string& address);
  // Removes the files of a new office that could not be filled.
  static void remove(const std::string& address);

  PgEngine(std::unique_ptr<PgConnection> connection, std::string address);
  PgEngine(const PgEngine&) = delete;
  PgEngine& operator=(const PgEngine&) = delete;
  ~PgEngine() override;

  std::unique_ptr<FileCursor> open_indexed(const FileKind& file) override;
  std::unique_ptr<SequenceCursor> open_sequential(const FileKind& file) override;
  void begin_unit() override;
  void commit_unit() override;
  void roll_back_unit() override;
  void when_files_busy(std::function<void()> tell_operator) override { files_busy_ = std::move(tell_operator); }
  // A new office at `dest` (a file, or another server's empty database) filled from one
  // snapshot of this office, read on a connection of its own while the terminals work.
  void back_up(const std::filesystem::path& dest) override;
  // Session-level advisory locks, released by the server with the connection (pg_date_claims.cpp).
  DateClaimAnswer claim_date(DateWork work, std::string_view date) override;

  // For the engine's cursors.
  PgConnection& connection() { return *connection_; }
  const std::string& address() const { return address_; }
  bool in_unit() const { return depth_ > 0; }
  // Runs `change` inside a unit: the caller's, or one of its own around a change made
  // outside any unit, so that it too waits for another terminal's unit to end.
  void in_a_unit(const std::function<void()>& change);
  unsigned long long generation(const FileKind& file) const { return generations_[file.number]; }
  void bump_generation(const FileKind& file) { ++generations_[file.number]; }
  PgHeldChanges& held() { return held_; }
  // The keys of a file emptied in this unit, or none: while the unit holds the write lock no
  // other terminal changes the file, so its keys are those written here since. Forgotten
  // at every unit boundary.
  std::set<std::string>* known_keys(const FileKind& file) {
    return known_keys_[file.number] ? &*known_keys_[file.number] : nullptr;
  }
  void know_emptied(const FileKind& file) { known_keys_[file.number].emplace(); }

  // The claims this engine holds, counted per lock: two claims through one connection must
  // conflict as two terminals' do, and the server's locks never conflict within a session.
  struct LocalClaims {
    int shared = 0;
    bool exclusive = false;
  };
  std::map<std::int64_t, LocalClaims>& local_claims() { return local_claims_; }

 private:
  // A unit that reads one snapshot and takes no write lock: the backup's.
  void begin_snapshot();
  void bump_all_generations();
  void forget_known_keys() { known_keys_ = {}; }

  std::unique_ptr<PgConnection> connection_;
  std::string address_;
  std::array<unsigned long long, 6> generations_{};
  std::function<void()> files_busy_;
  PgHeldChanges held_;
  std::map<std::int64_t, LocalClaims> local_claims_;
  std::array<std::optional<std::set<std::string>>, 6> known_keys_;
  int depth_ = 0;
};

// The table that keeps a file of the office ("custfile" for CUSTFILE).
std::string table_of(const FileKind& file);

}  // namespace tb
