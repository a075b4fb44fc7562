#include "tools/command_line.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>

#include "common/office_files.h"
#include "menu/office_menu.h"
#include "tools/office_tools.h"
#include "tools/program_run.h"
#include "tools/programs.h"

namespace tb {
namespace {

constexpr const char* kUsage =
    "usage: tallybook [--db FILE] [--printer DIR] [--script FILE --screens FILE] [menu]\n"
    "       tallybook [--db FILE] [--printer DIR] [--script FILE --screens FILE] PROGRAM [PARAM...]\n"
    "       tallybook [--db FILE] init [--demo]\n"
    "       tallybook [--db FILE] export NAME\n"
    "       tallybook [--db FILE] import NAME [--replace] < RECORDS\n"
    "       tallybook [--db FILE] schedule FILE.csv\n"
    "       tallybook [--db FILE] backup DEST\n";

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
  // The transcript would overwrite the script while it is being read, without end.
  if (options.screens && *options.script != "-" &&
      std::filesystem::weakly_canonical(*options.script) == std::filesystem::weakly_canonical(*options.screens))
    throw UsageError("--script and --screens name the same file");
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

int dispatch(const Options& options, const Settings& settings, std::istream& in, std::ostream& out,
             std::ostream& err) {
  const auto& words = options.words;
  Clock clock = clock_of(settings);
  auto run_with = [&](const Program& program, std::vector<std::string> params) {
    ProgramRun run{options.db, print_directory(options), options.script, options.screens, std::move(params)};
    return run_program(program, run, clock, in, err);
  };
  // With no command at all, the office menu is the command.
  if (words.empty() || words[0] == "menu") {
    if (words.size() > 1) throw UsageError("menu takes no parameters");
    return run_with(office_menu_program(programs()), {});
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
    const FileKind& file = file_named(words[1]);
    Office office = Office::open(options.db);
    export_file(office, file, out);
    if (!out.flush()) throw std::runtime_error("the records could not be written to standard output");
    return kExitOk;
  }
  if (command == "import") {
    bool replace = words.size() == 3 && words[2] == "--replace";
    if (words.size() < 2 || words.size() > 3 || (words.size() == 3 && !replace))
      throw UsageError("import takes one file name and optionally --replace");
    const FileKind& file = file_named(words[1]);
    Office office = Office::open(options.db);
    import_file(office, file, in, replace);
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
  if (command == "backup") {
    if (words.size() != 2) throw UsageError("backup takes one destination file");
    back_up_office(options.db, words[1]);
    return kExitOk;
  }
  if (const Program* program = find_program(command))
    return run_with(*program, std::vector<std::string>(words.begin() + 1, words.end()));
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
    return dispatch(parse(args, settings), settings, in, out, err);
  } catch (const UsageError& e) {
    err << "tallybook: " << e.what() << '\n' << kUsage;
    return kExitUsage;
  } catch (const std::exception& e) {
    err << "tallybook: " << e.what() << '\n';
    return kExitUsage;
  }
}

}  // namespace tb
