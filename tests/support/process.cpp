#include "support/process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <system_error>
#include <utility>

extern char** environ;

namespace tb::testing {
namespace {

[[noreturn]] void fail(int error, const std::string& what) {
  throw std::system_error(error, std::generic_category(), what);
}

// Both ends closed on exec, so that no other program started meanwhile holds them open.
struct Pipe {
  int read = -1, write = -1;
  Pipe() {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) fail(errno, "pipe");
    read = ends[0];
    write = ends[1];
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;
  ~Pipe() {
    if (read >= 0) close(read);
    if (write >= 0) close(write);
  }
};

std::string name_of(std::string_view setting) { return std::string(setting.substr(0, setting.find('='))); }

// The test's own environment less the names unset or set anew, then the new settings.
std::vector<std::string> environment_for(const Command& command) {
  std::vector<std::string> names = command.unset;
  for (const auto& setting : command.environment) names.push_back(name_of(setting));
  std::vector<std::string> environment;
  for (char** setting = environ; *setting; ++setting)
    if (std::find(names.begin(), names.end(), name_of(*setting)) == names.end()) environment.emplace_back(*setting);
  environment.insert(environment.end(), command.environment.begin(), command.environment.end());
  return environment;
}

std::vector<char*> pointers_to(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (auto& string : strings) pointers.push_back(string.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Standard input from the pipe or the file, standard output into the pipe, standard error
// into it too or into the file; then the folder it runs in.
void arrange_files(posix_spawn_file_actions_t& actions, const Command& command, const Pipe& in, const Pipe& out) {
  if (command.input_file.empty())
    posix_spawn_file_actions_adddup2(&actions, in.read, STDIN_FILENO);
  else
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, command.input_file.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out.write, STDOUT_FILENO);
  if (command.error_file.empty())
    posix_spawn_file_actions_adddup2(&actions, out.write, STDERR_FILENO);
  else
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, command.error_file.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (!command.folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, command.folder.c_str());
}

int status_of(int wait_status) {
  if (WIFEXITED(wait_status)) return WEXITSTATUS(wait_status);
  return WIFSIGNALED(wait_status) ? 128 + WTERMSIG(wait_status) : -1;
}

}  // namespace

Process::Process(const Command& command) {
  // A program that stops reading what is typed to it must not end the test by SIGPIPE: `type`
  // answers false instead. The program gets the signal's default back.
  std::signal(SIGPIPE, SIG_IGN);
  Pipe in, out;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  arrange_files(actions, command, in, out);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  std::vector<std::string> args = command.args, environment = environment_for(command);
  auto argv = pointers_to(args), envp = pointers_to(environment);
  int error = posix_spawn(&pid_, args.at(0).c_str(), &actions, &attributes, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  if (error != 0) fail(error, "cannot start " + args[0]);
  if (command.input_file.empty()) input_ = std::exchange(in.write, -1);
  reader_ = std::thread([this, from = std::exchange(out.read, -1)] {
    char buffer[4096];
    for (ssize_t n; (n = read(from, buffer, sizeof buffer)) != 0;) {
      if (n > 0) output_.append(buffer, std::size_t(n));
      else if (errno != EINTR) break;
    }
    close(from);
  });
}

Process::~Process() { kill_now(); }

bool Process::type(std::string_view text) {
  while (!text.empty()) {
    ssize_t n = write(input_, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    text.remove_prefix(std::size_t(n));
  }
  return true;
}

Ended Process::wait() {
  Ended ended;
  if (input_ >= 0) close(std::exchange(input_, -1));
  int status = 0;
  if (pid_ > 0 && waitpid(std::exchange(pid_, -1), &status, 0) > 0) ended.status = status_of(status);
  collect();
  ended.output = std::move(output_);
  return ended;
}

bool Process::kill_now() {
  bool running = pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0;
  if (running) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  pid_ = -1;
  if (input_ >= 0) close(std::exchange(input_, -1));
  collect();
  return running;
}

// What it wrote, once its standard output has closed.
void Process::collect() {
  if (reader_.joinable()) reader_.join();
}

Ended run_to_end(const Command& command, std::string_view input) {
  Process process(command);
  process.type(input);
  return process.wait();
}

}  // namespace tb::testing
