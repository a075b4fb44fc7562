/*
 * Writes the help texts to the stream it is given. Names, usages and summaries come from the
 * tables of commands, shortcuts and programs, so a new entry there appears here by itself; the
 * options, settings and exit statuses are fixed text and have to be kept in step by hand. The full
 * help begins with the same usage lines that follow a refused command line. Help for one name
 * searches the tables in turn and leaves it to the caller to report a name that is not found.
 */
#include "tools/command_help.h"

#include <algorithm>
#include <ostream>
#include <string>

#include "tools/command.h"
#include "tools/programs.h"

namespace tb {
namespace {

// Goes with the forms that run a program or the menu; the set-up commands show --db alone.
constexpr std::string_view kProgramOptions = "[--db FILE] [--printer DIR] [--script FILE --screens FILE]";

constexpr std::string_view kOptions =
    "options (before the command or program):\n"
    "  --db FILE        the office (else the setting TALLYBOOK_DB, else tallybook.db in this folder)\n"
    "  --printer DIR    where each print job becomes a text file (else TALLYBOOK_PRINTER, else\n"
    "                   print/ beside the office)\n"
    "  --script FILE    types each line of FILE (- standard input) into the next field, then Enter\n"
    "  --screens FILE   with --script: writes every screen at each accept and at the return\n"
    "  -h, --help       this help; `tallybook help NAME` for one command or program\n"
    "  --version        the version of tallybook\n";

constexpr std::string_view kSettings =
    "settings (environment):\n"
    "  TALLYBOOK_DB       the office when --db is not given\n"
    "  TALLYBOOK_PRINTER  the print folder when --printer is not given\n"
    "  TALLYBOOK_NOW      YYMMDDHHMM: the clock stands at that minute (the demo day, tests)\n";

constexpr std::string_view kExitStatuses =
    "exit status:\n"
    "  0  the command, program or menu ended normally\n"
    "  2  a usage or office error (the message on standard error)\n"
    "  3  the script had no line left for an accept (what was committed stays)\n";

// The text and the spaces that fill it to `width`, at least one.
std::string padded(std::string_view text, std::size_t width) {
  // A text as long as the column or longer still gets one space, so it never runs into what
  // follows: in a width of 10, a name of 6 letters gets 4 spaces and one of 12 gets 1.
  return std::string(text) + std::string(text.size() < width ? width - text.size() : 1, ' ');
}

// A name and its text in a column of their own: "  ledger    final scores, ...".
void write_entry(std::ostream& out, std::string_view name, std::string_view text) {
  // The text starts after 12 characters, 2 of indent and 10 of name, unless the name fills its
  // column.
  out << "  " << padded(name, 10) << text << '\n';
}

// The result points into the table itself, not to a copy; null when no command has the name.
const Command* find_command(std::string_view name) {
  const auto& commands = set_up_commands();
  auto found = std::find_if(commands.begin(), commands.end(), [&](const Command& c) { return c.name == name; });
  return found == commands.end() ? nullptr : &*found;
}

std::string_view name_of(Parameter parameter) {
  switch (parameter) {
    case Parameter::kCode: return "CODE";
    case Parameter::kSchedDate: return "DATE";
    case Parameter::kSport: return "SPORT";
    // Leaves the switch for the return below it, so the function ends in a return whatever the
    // value.
    case Parameter::kMode: break;
  }
  return "MODE";
}

// A place the program never reads is named by its position ("P1"), as the office calls it.
std::string label_of(const CallOrder& order, std::size_t place) {
  // Places count from 0 and labels from 1: an unread place 2 is shown as "P3".
  if (order[place].meaning == kNotUsed) return "P" + std::to_string(place + 1);
  return std::string(name_of(order[place].parameter));
}

// "ledger [CODE [DATE [SPORT [MODE]]]]": each place may be left out from the end.
std::string call_form(const Program& program) {
  // The closing brackets are gathered apart and added at the end, because each place is nested in
  // the one before: CODE and DATE give " [CODE [DATE]]".
  std::string form(program.name), closing;
  for (std::size_t place = 0; place < program.order.size(); ++place) {
    form += " [" + label_of(program.order, place);
    closing += ']';
  }
  return form + closing;
}

void write_program_help(std::ostream& out, const Program& program) {
  out << "usage: tallybook " << kProgramOptions << ' ' << call_form(program) << "\n\n";
  if (!program.summary.empty()) out << program.summary << "\n\n";
  out << "parameters, in call order (one left out takes its default):\n";
  for (std::size_t n = 0; n < program.order.size(); ++n) {
    const CallPlace& place = program.order[n];
    out << "  " << padded(label_of(program.order, n), 7) << place.meaning << (place.meaning.empty() ? "" : "; ");
    // The date's default is taken from the clock, so the table's default value is not printed for
    // it.
    if (place.parameter == Parameter::kSchedDate)
      out << "default the clock's date\n";
    else
      out << "default \"" << place.default_value << "\"\n";
  }
  // A program may have no function table at all or an empty one; either way the heading is left
  // out.
  if (!program.functions || program.functions->empty()) return;
  out << "\nfunctions (menu code, title, the code and mode that call it):\n";
  for (const ProgramFunction& function : *program.functions) {
    std::string line = "  " + padded(function.choice, 6) + padded(function.title, 24);
    if (!function.code.empty()) line += "code " + std::string(function.code);
    // A mode of a single blank is treated like an empty one, since it would print as nothing after
    // the word.
    if (!function.mode.empty() && function.mode != " ") line += ", mode " + std::string(function.mode);
    // Cuts the blanks that the padding leaves when no code or mode follows the title. A line of
    // blanks alone would come out empty, as npos plus 1 is 0.
    out << line.substr(0, line.find_last_not_of(' ') + 1) << '\n';
  }
}

void write_command_help(std::ostream& out, const Command& command) {
  // The details are written as they stand, so they must bring their own line ends.
  out << "usage: tallybook [--db FILE] " << command.name << ' ' << command.usage << "\n\n" << command.details;
}

}  // namespace

void write_usage(std::ostream& out) {
  out << "usage: tallybook " << kProgramOptions << " [menu]\n";
  out << "       tallybook " << kProgramOptions << " PROGRAM [PARAM...]\n";
  for (const Command& command : set_up_commands())
    out << "       tallybook [--db FILE] " << command.name << ' ' << command.usage << '\n';
  for (const ProgramShortcut& shortcut : program_shortcuts())
    out << "       tallybook " << kProgramOptions << ' ' << shortcut.name << ' ' << shortcut.usage << '\n';
  out << "       tallybook help [COMMAND | PROGRAM]\n";
  out << "       tallybook --version\n";
}

void write_help(std::ostream& out, const std::vector<const Program*>& programs) {
  write_usage(out);
  out << "\nThe bookkeeping of a sports wagering office. With no command, or `menu`, the office menu\n"
         "lists every function by its code and calls the programs itself.\n\ncommands:\n";
  write_entry(out, "menu", "the office menu (the command when none is given)");
  for (const Command& command : set_up_commands()) write_entry(out, command.name, command.summary);
  for (const ProgramShortcut& shortcut : program_shortcuts()) write_entry(out, shortcut.name, shortcut.summary);
  write_entry(out, "help", "this help, or the help of one command or program");
  out << "\nprograms (PARAM are the call parameters in order; `tallybook help PROGRAM` tells them):\n";
  for (const Program* program : programs) {
    // The call form begins with the program's name, which the entry already prints, so the name
    // and the space after it are cut: "ledger [CODE [DATE]]" leaves "[CODE [DATE]]".
    write_entry(out, program->name, call_form(*program).substr(program->name.size() + 1));
    if (!program->summary.empty()) out << "            " << program->summary << '\n';
  }
  out << '\n' << kOptions << '\n' << kSettings << '\n' << kExitStatuses;
}

// The first match wins, in the order commands, programs, shortcuts, menu; a program that shared
// its name with a command would not be reached.
bool write_help_of(std::ostream& out, std::string_view name, const std::vector<const Program*>& programs) {
  if (const Command* command = find_command(name)) {
    write_command_help(out, *command);
    return true;
  }
  for (const Program* program : programs)
    if (program->name == name) {
      write_program_help(out, *program);
      return true;
    }
  for (const ProgramShortcut& shortcut : program_shortcuts())
    if (shortcut.name == name) {
      out << "usage: tallybook " << kProgramOptions << ' ' << shortcut.name << ' ' << shortcut.usage << "\n\n"
          << shortcut.details;
      return true;
    }
  // The menu is looked up in none of the three tables, so its help is written out here.
  if (name == "menu") {
    out << "usage: tallybook " << kProgramOptions << " [menu]\n\n"
        << "The office menu: type a function's code, answer what it asks (sport, schedule date), and the\n"
           "function runs; when it ends the menu is back. 99 leaves.\n";
    return true;
  }
  // Nothing has been written at this point, so the caller can put its own error message first.
  return false;
}

}  // namespace tb
