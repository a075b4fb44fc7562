// The set-up commands of `tallybook` (init, schedule, export, import), each one entry of a
// table: the command line adds one subcommand an entry and runs the one named, and the
// help lists them from the same table. A further command is one more entry.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "common/records/clock.h"

namespace CLI {
class App;
}

namespace tb {

// A command line the commands cannot take: the message, then the usage.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What a command runs with: the office named by --db (or its setting), the clock, the streams.
struct Invocation {
  std::filesystem::path db;
  const Clock& clock;
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
};

// Runs the command with the arguments parsed into it; returns the exit status.
using CommandRun = std::function<int(const Invocation&)>;

struct Command {
  std::string_view name;
  std::string_view usage;    // what follows the name: "NAME [--replace] < RECORDS"
  std::string_view summary;  // one line in `tallybook --help`
  std::string_view details;  // `tallybook help NAME`: what it does and says, one line a sentence
  // Adds the command's arguments to its subcommand; the run it returns reads them once parsed.
  CommandRun (*define)(CLI::App& command);
};

const std::vector<Command>& set_up_commands();

}  // namespace tb
