#include "tools/command_line.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>

#include "menu/office_menu.h"
#include "tools/command.h"
#include "tools/command_help.h"
#include "tools/program_run.h"
#include "tools/programs.h"

namespace tb {
namespace {

// What the options before the command say.
struct Options {
  std::string db = "tallybook.db";
  std::optional<std::string> printer, script, screens;
  bool help = false, version = false;
};

// The command line as CLI11 takes it: the options, one subcommand a set-up command, one a
// program (its words after the name are its call parameters, whatever they look like),
// `menu` and `help`. Nothing runs while it parses.
class CommandLine {
 public:
  CommandLine(const Settings& settings) : app_("", "tallybook") {
    if (!settings.db.empty()) options_.db = settings.db;
    if (!settings.printer.empty()) options_.printer = settings.printer;
    app_.set_help_flag();
    app_.require_subcommand(0, 1);
    add_option("--db", options_.db);
    add_option("--printer", options_.printer);
    add_option("--script", options_.script);
    add_option("--screens", options_.screens);
    app_.add_flag("-h,--help", options_.help);
    app_.add_flag("--version", options_.version);
    for (const Command& command : set_up_commands()) {
      CLI::App* sub = add_command(command.name);
      runs_[sub] = command.define(*sub);
    }
    for (const Program* program : programs()) {
      CLI::App* sub = app_.add_subcommand(std::string(program->name));
      sub->set_help_flag();
      sub->prefix_command();
      programs_[sub] = program;
    }
    menu_ = add_command("menu");
    help_ = app_.add_subcommand("help");
    help_->set_help_flag();
    help_->add_option("NAME", help_name_);
    // Set last, so no subcommand inherits it: a word that is no command is told apart after parsing.
    app_.allow_extras();
  }

  void parse(std::vector<std::string> args) {
    std::reverse(args.begin(), args.end());  // CLI11 takes the words last first
    try {
      app_.parse(args);
    } catch (const CLI::CallForHelp&) {
      return;
    } catch (const CLI::ParseError& e) {
      throw UsageError(e.what());
    }
    if (const std::vector<std::string> rest = app_.remaining(); !rest.empty()) {
      const std::string& word = rest.front();
      if (word.starts_with("-")) throw UsageError("unknown option " + word);
      throw UsageError("no program or command named " + word);
    }
    if (options_.screens && !options_.script) throw UsageError("--screens goes with --script");
    // The transcript would overwrite the script while it is being read, without end.
    if (options_.screens && *options_.script != "-" &&
        std::filesystem::weakly_canonical(*options_.script) == std::filesystem::weakly_canonical(*options_.screens))
      throw UsageError("--script and --screens name the same file");
  }

  int run(const Settings& settings, std::istream& in, std::ostream& out, std::ostream& err) const {
    if (options_.help) return help(out, help_name_);
    if (options_.version) {
      out << "tallybook " << TALLYBOOK_VERSION << '\n';
      return kExitOk;
    }
    Clock clock = clock_of(settings);
    CLI::App* chosen = app_.get_subcommands().empty() ? menu_ : app_.get_subcommands().front();
    if (chosen == help_) return help(out, help_name_);
    auto run_with = [&](const Program& program, std::vector<std::string> params) {
      ProgramRun run{options_.db, print_directory(), options_.script, options_.screens, std::move(params)};
      return run_program(program, run, clock, in, err);
    };
    if (chosen == menu_) return run_with(office_menu_program(programs()), {});
    if (auto program = programs_.find(chosen); program != programs_.end())
      return run_with(*program->second, chosen->remaining());
    return runs_.at(chosen)({options_.db, clock, in, out, err});
  }

 private:
  // A command with no parameters of a program's: `-h` after its name asks for its help.
  CLI::App* add_command(std::string_view name) {
    CLI::App* sub = app_.add_subcommand(std::string(name));
    sub->set_help_flag();
    sub->add_flag_callback("-h,--help", [this, name] {
      options_.help = true;
      help_name_ = name;
      throw CLI::CallForHelp();  // the rest of the line need not make sense
    });
    return sub;
  }

  template <class Value>
  void add_option(const std::string& flag, Value& value) {
    app_.add_option(flag, value)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  }

  // A bad TALLYBOOK_NOW is a setting to mend, not a misuse of the command line: its one
  // line, without the usage.
  static Clock clock_of(const Settings& settings) {
    if (settings.now.empty()) return Clock();
    return Clock::fixed(settings.now);
  }

  std::filesystem::path print_directory() const {
    if (options_.printer) return *options_.printer;
    // An office on a server has no folder of its own: its terminal prints beside itself.
    if (names_a_server(options_.db)) return std::filesystem::current_path() / "print";
    return std::filesystem::absolute(options_.db).parent_path() / "print";
  }

  int help(std::ostream& out, const std::string& name) const {
    if (name.empty())
      write_help(out, programs());
    else if (!write_help_of(out, name, programs()))
      throw UsageError("no program or command named " + name);
    return kExitOk;
  }

  CLI::App app_;
  Options options_;
  std::map<const CLI::App*, CommandRun> runs_;
  std::map<const CLI::App*, const Program*> programs_;
  CLI::App* menu_;
  CLI::App* help_;
  std::string help_name_;
};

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
    CommandLine line(settings);
    line.parse(args);
    return line.run(settings, in, out, err);
  } catch (const UsageError& e) {
    err << "tallybook: " << e.what() << '\n';
    write_usage(err);
    return kExitUsage;
  } catch (const std::exception& e) {
    err << "tallybook: " << e.what() << '\n';
    return kExitUsage;
  }
}

}  // namespace tb
