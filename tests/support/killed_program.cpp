/*
 * Runs programs on an office file and kills them, so that a test can see what an interrupted unit
 * of work leaves behind. One way drives the real binary through a pipe and kills it from outside.
 * The other forks: the child opens its own connection, arms a trigger that raises SIGKILL inside
 * the chosen write and calls the program, while the parent reads how the child ended.
 */
#include "support/killed_program.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "support/sqlite_office.h"

namespace tb::testing {

std::uintmax_t size_of(const std::filesystem::path& file) {
  std::error_code ec;
  auto size = std::filesystem::file_size(file, ec);
  return ec ? 0 : size;
}

bool transcript_shows(const std::filesystem::path& transcript, std::string_view text) {
  std::ifstream in(transcript);
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return all.find(text) != std::string::npos;
}

// The condition is tried before the clock is looked at, so it runs at least once even with a limit
// of zero.
bool wait_for(const std::function<bool()>& condition, std::chrono::seconds limit) {
  auto until = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return true;
}

namespace {

Command tallybook_on(const std::filesystem::path& db, const std::filesystem::path& transcript,
                     const std::vector<std::string>& program) {
  std::vector<std::string> args = {TALLYBOOK_BINARY, "--db", db.string(), "--script", "-",
                                   "--screens", transcript.string()};
  args.insert(args.end(), program.begin(), program.end());
  return {.args = args};
}

}  // namespace

void kill_when_changed(Office& office, const FileKind& file, std::string_view key) {
  sqlite3* db = sqlite_engine(office).db();
  // SQLite calls this in the middle of the statement that fires the trigger, so the process dies
  // with its transaction still open.
  auto kill_now = [](sqlite3_context*, int, sqlite3_value**) { raise(SIGKILL); };
  ASSERT_EQ(sqlite3_create_function(db, "kill_now", 0, SQLITE_UTF8, nullptr, kill_now, nullptr, nullptr), SQLITE_OK);
  std::string hex;
  // Unsigned, so that a byte above 7F still gives two digits; the key `A1` becomes 4131.
  for (unsigned char c : key) {
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02X", c);
    hex += digits;
  }
  const std::string table = "main." + std::string(file.name);
  // A TEMP trigger belongs to this connection alone and is not stored in the office file, so other
  // connections can write the same record without being killed.
  const std::string trigger =
      key.empty() ? "CREATE TEMP TRIGGER kill_point AFTER INSERT ON " + table + " BEGIN SELECT kill_now(); END"
                  : "CREATE TEMP TRIGGER kill_point AFTER UPDATE ON " + table + " WHEN NEW.key = X'" + hex +
                        "' BEGIN SELECT kill_now(); END";
  sqlite_engine(office).exec(trigger.c_str());
}

bool killed_in_child(const std::function<void()>& work) {
  pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    alarm(60);  // never outlive a kill point that was not reached
    try {
      work();
    } catch (...) {
    }
    // `_exit` skips the exit handlers and static destructors that the fork copied from the test.
    _exit(1);  // not reached when the work is killed where the test says
  }
  int status = 0;
  waitpid(child, &status, 0);
  // The alarm ends the child by SIGALRM and a plain return by exit status 1, so neither counts as
  // reaching the kill point.
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

void call_on_own_connection(const std::filesystem::path& db, const std::filesystem::path& folder,
                            std::string_view now, const Program& program, CallParameters params,
                            const std::vector<std::string>& answers, const std::function<void(Office&)>& arm) {
  // Opened here, after any fork, because an SQLite connection must not be carried into a child
  // process.
  Office office = Office::open(db);
  if (arm) arm(office);
  std::stringstream script, transcript;
  for (const auto& line : answers) script << line << '\n';
  ScriptedTerminal terminal(script, &transcript);
  Clock clock = Clock::fixed(now);
  Printer printer(folder / "print", clock);
  Platform platform{office, terminal, printer, clock, kClerk};
  program.call(platform, params);
}

ProgramProcess::ProgramProcess(const std::filesystem::path& db, const std::filesystem::path& transcript,
                               const std::vector<std::string>& program)
    : process_(tallybook_on(db, transcript, program)) {}

void ProgramProcess::type(std::string_view lines) {
  ASSERT_TRUE(process_.type(lines)) << "the program no longer reads";
}

bool ProgramProcess::kill_now() { return process_.kill_now(); }

}  // namespace tb::testing
