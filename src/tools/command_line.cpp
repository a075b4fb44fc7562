#include "tools/command_line.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>

#include "common/ncurses_terminal.h"
#include "common/scripted_terminal.h"
#include "menu/office_menu.h"
#include "tools/office_tools.h"
#include "tools/programs.h"

namespace tb {
namespace {

constexpr const char* kUsage =
    "usage: tallybook [--db FILE] [--printer DIR] [--script FILE --screens FILE] [menu]\n"
    "       tallybook [--db FILE] [--printer DIR] [--script FILE --screens FILE] PROGRAM [PARAM...]\n"
    "       tallybook [--db FILE] init [--demo]\n"
    "       tallybook [--db FILE] export NAME\n"
    "       tallybook [--db FILE] import NAME [--replace] < RECORDS\n"
    "       tallybook [--db FILE] schedule FILE.csv\n";

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Options {
  std::string db = "tallybook.db";
  std::optional<std::string> printer, script, screens;
  std::vector<std::string> words;  // the command and its arguments
};

Options parse(const std::vector<std::string>& args, const Settings& settings) {
  Options options;
  if (!settings.db.empty()) options.db = settings.db;
  if (!settings.printer.empty()) options.printer = settings.printer;
  std::size_t i = 0;
  auto value_of = [&](const std::string& flag) {
    if (i + 1 >= args.size()) throw UsageError(flag + " needs a value");
    return args[++i];
  };
  for (; i < args.size() && args[i].starts_with("--"); ++i) {
    const std::string& flag = args[i];
    if (flag == "--db") options.db = value_of(flag);
    else if (flag == "--printer") options.printer = value_of(flag);
    else if (flag == "--script") options.script = value_of(flag);
    else if (flag == "--screens") options.screens = value_of(flag);
    else throw UsageError("unknown option " + flag);
  }
  options.words.assign(args.begin() + i, args.end());
  if (options.screens && !options.script) throw UsageError("--screens goes with --script");
  return options;
}

Clock clock_of(const Settings& settings) {
  if (settings.now.empty()) return Clock();
  try {
    return Clock::fixed(settings.now);
  } catch (const std::invalid_argument& e) {
    throw UsageError(e.what());
  }
}

std::filesystem::path print_directory(const Options& options) {
  if (options.printer) return *options.printer;
  return std::filesystem::absolute(options.db).parent_path() / "print";
}

const FileKind& file_named(const std::string& name) {
  const FileKind* kind = find_file_kind(name);
  if (!kind) throw UsageError("no file named " + name + " (LINEFILE CUSTFILE SCORFILE CXTNFILE PITCHERS SOUTLN)");
  return *kind;
}

void write_params(std::ostream& out, const std::vector<std::string>& params) {
  out << "params:";
  for (const auto& p : params) out << ' ' << p;
  out << '\n';
}

int run_program(const ProgramEntry& program, const Options& options, const Clock& clock, std::istream& in) {
  std::vector<std::string> params = program.defaults(clock);
  std::vector<std::string> given(options.words.begin() + 1, options.words.end());
  if (given.size() > params.size())
    throw UsageError(std::string(program.name) + " takes at most " + std::to_string(params.size()) + " parameters");
  for (std::size_t i = 0; i < given.size(); ++i) params[i] = given[i];

  Office office = Office::open(options.db);
  Printer printer(print_directory(options), clock);
  if (!options.script) {
    NcursesTerminal terminal;
    Platform platform{office, terminal, printer, clock};
    program.call(platform, params);
    return kExitOk;
  }
  std::ifstream script_file;
  if (*options.script != "-") {
    script_file.open(*options.script);
    if (!script_file) throw UsageError("cannot read the script " + *options.script);
  }
  std::ofstream transcript;
  if (options.screens) {
    transcript.open(*options.screens);
    if (!transcript) throw UsageError("cannot write the transcript " + *options.screens);
  }
  ScriptedTerminal terminal(*options.script == "-" ? in : script_file, options.screens ? &transcript : nullptr);
  Platform platform{office, terminal, printer, clock};
  program.call(platform, params);
  terminal.record("--- return ---");
  if (options.screens) write_params(transcript, params);
  return kExitOk;
}

int dispatch(const Options& options, const Settings& settings, std::istream& in, std::ostream& out) {
  const auto& words = options.words;
  Clock clock = clock_of(settings);
  if (words.empty() || words[0] == "menu") {
    Options menu = options;  // with no command at all, the menu is the command
    if (menu.words.empty()) menu.words = {"menu"};
    return run_program(office_menu_entry(), menu, clock, in);
  }
  const std::string& command = words[0];
  if (command == "init") {
    bool demo = words.size() == 2 && words[1] == "--demo";
    if (words.size() > 2 || (words.size() == 2 && !demo)) throw UsageError("init takes only --demo");
    init_office(options.db, demo, clock);
    return kExitOk;
  }
  if (command == "export") {
    if (words.size() != 2) throw UsageError("export takes one file name");
    file_named(words[1]);
    Office office = Office::open(options.db);
    export_file(office, words[1], out);
    return kExitOk;
  }
  if (command == "import") {
    bool replace = words.size() == 3 && words[2] == "--replace";
    if (words.size() < 2 || words.size() > 3 || (words.size() == 3 && !replace))
      throw UsageError("import takes one file name and optionally --replace");
    file_named(words[1]);
    Office office = Office::open(options.db);
    import_file(office, words[1], in, replace);
    return kExitOk;
  }
  if (command == "schedule") {
    if (words.size() != 2) throw UsageError("schedule takes one CSV file");
    std::ifstream csv(words[1]);
    if (!csv) throw UsageError("cannot read " + words[1]);
    Office office = Office::open(options.db);
    load_schedule(office, csv);
    return kExitOk;
  }
  if (const ProgramEntry* program = find_program(command)) return run_program(*program, options, clock, in);
  throw UsageError("no program or command named " + command);
}

}  // namespace

Settings settings_from_environment() {
  auto get = [](const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
  };
  return {get("TALLYBOOK_DB"), get("TALLYBOOK_PRINTER"), get("TALLYBOOK_NOW")};
}

int run_command_line(const std::vector<std::string>& args, const Settings& settings, std::istream& in,
                     std::ostream& out, std::ostream& err) {
  try {
    return dispatch(parse(args, settings), settings, in, out);
  } catch (const UsageError& e) {
    err << "tallybook: " << e.what() << '\n' << kUsage;
    return kExitUsage;
  } catch (const ScriptEnded& e) {
    err << e.what() << '\n';
    return kExitScriptEnded;
  } catch (const std::exception& e) {
    err << "tallybook: " << e.what() << '\n';
    return kExitUsage;
  }
}

}  // namespace tb
