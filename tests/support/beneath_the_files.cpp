/*
 * Tells the two engines apart by a pointer cast to the server's; failing that, a reference cast to
 * the office file's engine, which throws std::bad_cast if it is neither.
 */
#include "support/beneath_the_files.h"

#include "common/storage/postgresql/pg_engine.h"
#include "common/storage/sqlite/sqlite_engine.h"

namespace tb::testing {
namespace {

// The unsigned char keeps bytes above 127 from giving a negative index into digits.
std::string hex(const std::string& bytes) {
  static const char digits[] = "0123456789ABCDEF";
  std::string text;
  for (unsigned char c : bytes) {
    text.push_back(digits[c >> 4]);
    text.push_back(digits[c & 15]);
  }
  return text;
}

}  // namespace

void set_held_run_limit(Office& office, std::size_t changes) {
  if (auto* server = dynamic_cast<PgEngine*>(&office.engine())) server->held().set_run_limit(changes);
  else dynamic_cast<SqliteEngine&>(office.engine()).held().set_run_limit(changes);
}

// The SQL goes past the file cursors. The key travels as hex, A1 as 4131, so a quote or zero byte
// in it cannot break the statement.
void delete_behind_the_engine(Office& office, const std::string& file, const std::string& key) {
  if (auto* server = dynamic_cast<PgEngine*>(&office.engine()))
    server->connection().exec("DELETE FROM " + file + " WHERE key = '\\x" + hex(key) + "'::bytea", "a test's delete");
  else
    dynamic_cast<SqliteEngine&>(office.engine()).exec(("DELETE FROM " + file + " WHERE key = x'" + hex(key) + "'").c_str());
}

}  // namespace tb::testing
