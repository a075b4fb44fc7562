#include "support/killed_program.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>
#include <thread>

#include "common/storage/indexed_file.h"
#include "common/storage/storage.h"

#include <cstdio>

extern char** environ;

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

bool wait_for(const std::function<bool()>& condition, std::chrono::seconds limit) {
  auto until = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return true;
}

ProgramProcess::ProgramProcess(const std::filesystem::path& db, const std::filesystem::path& transcript,
                               const std::vector<std::string>& program) {
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[1]);
  std::vector<std::string> args = {TALLYBOOK_BINARY, "--db", db.string(), "--script", "-",
                                   "--screens", transcript.string()};
  args.insert(args.end(), program.begin(), program.end());
  std::vector<char*> argv;
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  if (posix_spawn(&pid_, TALLYBOOK_BINARY, &actions, nullptr, argv.data(), environ) != 0)
    throw std::runtime_error("spawn");
  posix_spawn_file_actions_destroy(&actions);
  close(fds[0]);
  input_ = fds[1];
}

void kill_when_changed(Office& office, const FileKind& file, std::string_view key) {
  sqlite3* db = office.storage().db();
  auto kill_now = [](sqlite3_context*, int, sqlite3_value**) { raise(SIGKILL); };
  ASSERT_EQ(sqlite3_create_function(db, "kill_now", 0, SQLITE_UTF8, nullptr, kill_now, nullptr, nullptr), SQLITE_OK);
  std::string hex;
  for (unsigned char c : key) {
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02X", c);
    hex += digits;
  }
  const std::string table = "main." + std::string(file.name);
  const std::string trigger =
      key.empty() ? "CREATE TEMP TRIGGER kill_point AFTER INSERT ON " + table + " BEGIN SELECT kill_now(); END"
                  : "CREATE TEMP TRIGGER kill_point AFTER UPDATE ON " + table + " WHEN NEW.key = X'" + hex +
                        "' BEGIN SELECT kill_now(); END";
  office.storage().exec(trigger.c_str());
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
    _exit(1);  // not reached when the work is killed where the test says
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

ProgramProcess::~ProgramProcess() {
  if (input_ >= 0) close(input_);
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

void ProgramProcess::type(std::string_view lines) {
  ASSERT_EQ(write(input_, lines.data(), lines.size()), ssize_t(lines.size()));
}

bool ProgramProcess::kill_now() {
  bool running = waitpid(pid_, nullptr, WNOHANG) == 0;
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
  return running;
}

}  // namespace tb::testing
