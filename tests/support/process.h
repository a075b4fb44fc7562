// A program run in its own process from its argument list, with no shell between: every
// argument, path and setting reaches the program as it is written, spaces and quotes in it
// too. What the program writes on its standard output (and on its standard error, unless
// that goes to a file) is kept for the test to read.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace tb::testing {

struct Command {
  std::vector<std::string> args{};         // the program's path, then its arguments
  std::vector<std::string> environment{};  // "NAME=value", over what the test's own process has
  std::vector<std::string> unset{};        // names taken out of that environment
  std::filesystem::path folder{};          // where it runs; empty: where the test runs
  std::filesystem::path input_file{};      // its standard input; empty: what is typed to it
  std::filesystem::path error_file{};      // its standard error; empty: with its standard output
};

// How a program ended: its exit status, or 128 + the signal that ended it, as a shell tells
// it; and what it wrote.
struct Ended {
  int status = -1;
  std::string output;
};

class Process {
 public:
  // Starts the program; throws std::system_error when it cannot be started.
  explicit Process(const Command& command);
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  // A program still running is killed.
  ~Process();

  // Writes onto its standard input; false when the program no longer reads it.
  bool type(std::string_view text);
  // Ends its standard input and waits until it ends.
  Ended wait();
  // Kills it at once; returns whether it was still running.
  bool kill_now();

 private:
  void collect();

  pid_t pid_ = -1;
  int input_ = -1;
  std::string output_;
  std::thread reader_;
};

// Starts the program, types `input` to it, and waits until it ends.
Ended run_to_end(const Command& command, std::string_view input = "");

}  // namespace tb::testing
