#include "tools/program_run.h"

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>

#include "common/screen/files_in_use.h"
#include "common/screen/ncurses_terminal.h"
#include "common/screen/scripted_terminal.h"
#include "tools/command_line.h"
#include "tools/who_works_here.h"

namespace tb {
namespace {

void write_params(std::ostream& out, const CallOrder& order, const CallParameters& params) {
  out << "params:";
  for (const auto& p : in_call_order(order, params)) out << ' ' << p;
  out << '\n';
}

// A report that did not reach its file whole fails the command, after the operator was
// told on the screen: a cut report never ends as a run that went well.
int status_after_printing(const Printer& printer, int status, std::ostream& err) {
  for (const PrintedJob& job : printer.failed_jobs()) err << "tallybook: " << job.detail << '\n';
  return printer.failed_jobs().empty() || status != kExitOk ? status : kExitUsage;
}

// Whether the transcript would be written into the script being read (one file under two
// names, a hard link, or standard input fed from the transcript): the program would read
// its own screens back without end. The files are compared, not their names.
bool transcript_is_the_script(const ProgramRun& run) {
  struct stat script {}, transcript {};
  if (::stat(run.screens->c_str(), &transcript) != 0) return false;  // not there yet: a new file
  const int read = *run.script == "-" ? ::fstat(STDIN_FILENO, &script) : ::stat(run.script->c_str(), &script);
  return read == 0 && script.st_dev == transcript.st_dev && script.st_ino == transcript.st_ino;
}

}  // namespace

int run_program(const Program& program, const ProgramRun& run, const Clock& clock, std::istream& in,
                std::ostream& err) {
  if (run.params.size() > program.order.size())
    throw std::invalid_argument(std::string(program.name) + " takes at most " + std::to_string(program.order.size()) +
                                " parameters");
  CallParameters params = parameters_in_order(program.order, run.params, clock);

  Office office = Office::open(run.db);
  Printer printer(run.print_directory, clock);
  const Who who = who_works_here();
  if (!run.script) {
    bool refused = false;
    {
      NcursesTerminal terminal;
      office.when_files_busy([&] { files_in_use(terminal); });
      Platform platform{office, terminal, printer, clock, who};
      program.call(platform, params);
      refused = platform.refused;
    }
    return status_after_printing(printer, refused ? kExitUsage : kExitOk, err);
  }
  std::ifstream script_file;
  if (*run.script != "-") {
    script_file.open(*run.script);
    if (!script_file) throw std::invalid_argument("cannot read the script " + *run.script);
  }
  std::ofstream transcript;
  if (run.screens && transcript_is_the_script(run))
    throw std::invalid_argument("--script and --screens are the same file: the transcript would be read as the script");
  if (run.screens) {
    transcript.open(*run.screens);
    if (!transcript) throw std::invalid_argument("cannot write the transcript " + *run.screens);
  }
  ScriptedTerminal terminal(*run.script == "-" ? in : script_file, run.screens ? &transcript : nullptr);
  office.when_files_busy([&] { files_in_use(terminal); });
  Platform platform{office, terminal, printer, clock, who};
  try {
    program.call(platform, params);
  } catch (const ScriptEnded& ended) {
    // Every unit the program had not committed was rolled back on the way out.
    err << ended.what() << '\n';
    return status_after_printing(printer, kExitScriptEnded, err);
  }
  terminal.record("--- return ---");
  if (run.screens) write_params(transcript, program.order, params);
  return status_after_printing(printer, platform.refused ? kExitUsage : kExitOk, err);
}

}  // namespace tb
