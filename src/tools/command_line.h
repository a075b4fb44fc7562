// The command line of `tallybook`:
//
//   tallybook [--db FILE] [--printer DIR] [--script FILE --screens FILE] [menu]
//   tallybook [--db FILE] [--printer DIR] [--script FILE --screens FILE] PROGRAM [PARAM...]
//   tallybook [--db FILE] init [--demo]
//   tallybook [--db FILE] export NAME
//   tallybook [--db FILE] import NAME [--replace] < RECORDS
//   tallybook [--db FILE] schedule FILE.csv
//   tallybook [--db FILE] backup DEST
//
// With no program, or "menu", the office menu runs and calls the programs itself.
// Exit status 0 when the program (or the menu) returned, 2 for a usage or office error, 3 when the
// script ran out of lines.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace tb {

inline constexpr int kExitOk = 0;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitScriptEnded = 3;

// Settings are passed in (from the process environment in main) so tests can pin them.
struct Settings {
  std::string db;       // TALLYBOOK_DB
  std::string printer;  // TALLYBOOK_PRINTER
  std::string now;      // TALLYBOOK_NOW
};
Settings settings_from_environment();

int run_command_line(const std::vector<std::string>& args, const Settings& settings, std::istream& in,
                     std::ostream& out, std::ostream& err);

}  // namespace tb
