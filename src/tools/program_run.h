// One call of a program from the command line: the office opened, the terminal chosen
// (ncurses, or the scripted terminal with its transcript), the program called with its
// parameters, and the exit status that says how it ended.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "common/program/program.h"
#include "common/records/clock.h"

namespace tb {

struct ProgramRun {
  std::filesystem::path db;
  std::filesystem::path print_directory;
  std::optional<std::string> script;   // "-": standard input
  std::optional<std::string> screens;  // the transcript file
  std::vector<std::string> params;     // the parameters given, in call order; the rest default
};

// kExitOk when the program returned; kExitScriptEnded, with the message on `err`, when the
// script had no line for an accept. Office errors are thrown.
int run_program(const Program& program, const ProgramRun& run, const Clock& clock, std::istream& in,
                std::ostream& err);

}  // namespace tb
