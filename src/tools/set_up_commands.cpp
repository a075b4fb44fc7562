// The set-up commands as the command line takes them. Each defines its arguments on its own
// subcommand and hands back the run that uses them.
#include <CLI/CLI.hpp>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "common/records/display_edit.h"
#include "common/records/office_files.h"
#include "common/storage/office_copy.h"
#include "tools/command.h"
#include "tools/office_tools.h"

namespace tb {
namespace {

// "1 date", "1,204 records": the count with its thousands grouped, the noun as many as it counts.
std::string counted(int n, std::string_view one, std::string_view many) {
  std::string figure = edit_number(n, {13, true, true});
  // Cuts the blanks that pad the figure on the left. Every count but 1 takes the plural, 0
  // included.
  return figure.substr(figure.find_first_not_of(' ')) + ' ' + std::string(n == 1 ? one : many);
}

// Gives the words init and schedule both report, such as "30 teams of 2 dates".
std::string loaded_text(const ScheduleLoaded& loaded) {
  return counted(loaded.teams, "team", "teams") + " of " + counted(loaded.dates, "date", "dates");
}

// Warnings go to the error stream, so standard output keeps just the line that says what was done.
void write_warnings(std::ostream& err, const ScheduleLoaded& loaded) {
  for (const std::string& warning : loaded.warnings) err << "tallybook: warning: " << warning << '\n';
}

// Export and import look the name up here before they open the office, so a mistyped name is a
// usage error whatever state the office is in. The names in the message are written out by hand
// and must be kept in step with the file kinds.
const FileKind& file_named(const std::string& name) {
  const FileKind* kind = find_file_kind(name);
  if (!kind) throw UsageError("no file named " + name + " (LINEFILE CUSTFILE SCORFILE CXTNFILE PITCHERS SOUTLN)");
  return *kind;
}

CommandRun define_init(CLI::App& command) {
  // The parser keeps a reference to this value and fills it in when the command line is parsed,
  // after this function has returned. The shared pointer held by the returned run keeps it alive,
  // so that run must be kept until parsing is over. The other commands hold their arguments the
  // same way.
  auto demo = std::make_shared<bool>(false);
  command.add_flag("--demo", *demo);
  return [demo](const Invocation& at) {
    std::optional<DemoOffice> added = init_office(at.db, *demo, at.clock);
    // An empty result means that no demo day was added, and the shorter message is printed.
    // Otherwise it carries the counts and warnings of the demo data.
    if (!added) {
      at.out << "created the office " << at.db.string() << " (the control records and the anchor)\n";
      return 0;
    }
    write_warnings(at.err, added->schedule);
    at.out << "created the demo office " << at.db.string() << ": " << loaded_text(added->schedule) << ", "
           << counted(added->accounts, "account", "accounts") << ", " << counted(added->pitchers, "pitcher", "pitchers")
           << '\n';
    return 0;
  };
}

CommandRun define_schedule(CLI::App& command) {
  auto csv_path = std::make_shared<std::string>();
  command.add_option("FILE", *csv_path)->required();
  return [csv_path](const Invocation& at) {
    // Opened before the office, so an unreadable schedule ends the command without the office
    // being opened at all. Binary mode hands the line ends to the CSV reader as they stand in the
    // file.
    std::ifstream csv(*csv_path, std::ios::binary);
    // The command line was right: the file named is what is wrong, and one line says so.
    if (!csv) throw std::runtime_error("cannot read the schedule " + *csv_path + ": " + std::strerror(errno));
    Office office = Office::open(at.db);
    ScheduleLoaded loaded = load_schedule(office, csv);
    // Reached only when the whole schedule was loaded, as a refused one throws. Warnings do not
    // change the exit status, which stays 0.
    write_warnings(at.err, loaded);
    at.out << "loaded " << loaded_text(loaded) << '\n';
    return 0;
  };
}

CommandRun define_export(CLI::App& command) {
  auto name = std::make_shared<std::string>();
  command.add_option("NAME", *name)->required();
  return [name](const Invocation& at) {
    // The reference is to the file kind found in the lookup, not to a copy.
    const FileKind& file = file_named(*name);
    Office office = Office::open(at.db);
    export_file(office, file, at.out);
    // Output may sit in a buffer, so a full disk or a closed pipe can show up only when it is
    // flushed. A stream that failed earlier stays failed and is caught here as well. Without this
    // check a cut export would end with status 0.
    if (!at.out.flush()) throw std::runtime_error("the records could not be written to standard output");
    return 0;
  };
}

CommandRun define_import(CLI::App& command) {
  auto name = std::make_shared<std::string>();
  auto replace = std::make_shared<bool>(false);
  command.add_option("NAME", *name)->required();
  command.add_flag("--replace", *replace);
  return [name, replace](const Invocation& at) {
    // Checked before anything is read from standard input.
    const FileKind& file = file_named(*name);
    Office office = Office::open(at.db);
    Imported imported = import_file(office, file, at.in, *replace);
    // The joined names are temporaries that last until the end of this statement, long enough
    // because counted returns a string of its own.
    at.out << "imported " << counted(imported.records, std::string(file.name) + " record",
                                     std::string(file.name) + " records");
    // The rewritten count is told only for a file with keys, since without them no record can
    // match one already there. The word is the same for one and for many: "imported 3 LINEFILE
    // records, 1 rewritten".
    if (*replace && file.key_length > 0) at.out << ", " << counted(imported.replaced, "rewritten", "rewritten");
    at.out << '\n';
    return 0;
  };
}

CommandRun define_backup(CLI::App& command) {
  // A list, and not marked as required, so that none or several destinations get as far as the
  // check in the run and receive its message.
  auto destinations = std::make_shared<std::vector<std::string>>();
  command.add_option("DEST", *destinations);
  return [destinations](const Invocation& at) {
    if (destinations->size() != 1) throw UsageError("backup takes one destination file");
    // The string is converted into a temporary path, which this const reference keeps alive to the
    // end of the run.
    const std::filesystem::path& dest = destinations->front();
    // The result is printed only after the backup has returned, so a backup that throws leaves no
    // line claiming success.
    const BackedUp copied = back_up_office(at.db, dest);
    at.out << "backed up the office " << at.db.string() << " to " << dest.string() << ": "
           << counted(copied.records, "record", "records") << " (";
    // Lists each file's count before its name, as in "(1204 LINEFILE, 6 CUSTFILE)". Unlike the
    // total before the bracket, these figures are not grouped by thousands.
    for (std::size_t i = 0; i < copied.files.size(); ++i)
      at.out << (i ? ", " : "") << copied.files[i].records << ' ' << copied.files[i].name;
    at.out << ")\n";
    return 0;
  };
}

CommandRun define_copy(CLI::App& command) {
  // Two separate strings, each with its own shared pointer; both options are required, so the run
  // does not start with one of them missing.
  auto from = std::make_shared<std::string>(), to = std::make_shared<std::string>();
  command.add_option("--from", *from)->required();
  command.add_option("--to", *to)->required();
  return [from, to](const Invocation& at) {
    // Both offices come from these options, and the office path of the invocation is not used. The
    // message below names them exactly as typed.
    copy_office(*from, *to);
    at.out << "copied the office " << *from << " to " << *to << '\n';
    return 0;
  };
}

}  // namespace

const std::vector<Command>& set_up_commands() {
  // Built once, on the first call. Each row ends with its define function, stored here but not
  // called; the arguments exist only once the caller runs it on a subcommand. A new command needs
  // a row here as well as its function. The help texts state rules that the functions called by
  // the runs carry out, so a change there has to be matched here.
  static const std::vector<Command> table{
      {"init", "[--demo]", "a new office; --demo adds a day of games, accounts and pitchers to try",
       "Creates a new office at the --db path: the seven sport control records with the office's usual\n"
       "settings, the anchor record of CUSTFILE, the other files empty. An existing file is never touched.\n"
       "--demo adds a day to try the programs on, dated by the clock: games in the NBA, NFL, baseball and\n"
       "hockey, accounts 0101 (layoff) and 1001 to 1005, the pitcher rosters of the baseball teams.\n"
       "Says in one line what it created.\n",
       define_init},
      {"schedule", "FILE.csv", "add a prepared schedule (CSV, one row a team) to LINEFILE",
       "Adds the team line records of a schedule saved as CSV, with a header row naming its columns:\n"
       "sport date team name (required), line total money_line run_line total_price price_side pitcher.\n"
       "Fields may be quoted as spreadsheets write them; lines may end in CRLF. A file with any fault is\n"
       "refused whole with the line and the field; nothing of it is written. Says in one line how many\n"
       "teams of how many dates it loaded; a listed pitcher not in PITCHERS is warned about.\n",
       define_schedule},
      {"export", "NAME", "write the records of one file to standard output, one a line",
       "Writes every record of NAME (LINEFILE CUSTFILE SCORFILE CXTNFILE PITCHERS SOUTLN) in key order,\n"
       "one a line, exactly the record's bytes; a byte outside printable ASCII as \\xHH, a backslash as \\\\.\n",
       define_export},
      {"import", "NAME [--replace] < RECORDS", "read records in export's form from standard input, all or nothing",
       "Reads records in the form export writes. A line of the wrong length, a bad escape, a key given\n"
       "twice or a key already on file (without --replace, which rewrites existing keys) refuses the whole\n"
       "input with its line number; nothing is written. SOUTLN has no keys: its records are added at the\n"
       "end, or with --replace take the place of the file's records. Says in one line how many it wrote.\n",
       define_import},
      {"backup", "DEST", "a consistent copy of the office in the new file DEST, taken while the terminals work",
       "Writes a consistent copy of the office through the storage engine's online backup: every unit\n"
       "committed when it starts, none still open, while the terminals go on working. DEST must be a new\n"
       "file; an existing one, an earlier backup included, is never written over. Says in one line what it\n"
       "wrote: the office, the records of the copy (of each file too) and where the copy is.\n",
       define_backup},
      {"copy", "--from OFFICE --to OFFICE", "the whole office into a new office, on a server or in a file",
       "Copies every record of every file of the office --from names into a new office at --to, in one\n"
       "unit of work there: an office file onto a PostgreSQL server (--to postgresql://... or a libpq\n"
       "connection string) or back. The terminals wait while it reads. An office already at --to is\n"
       "never touched; a copy that could not be finished leaves nothing there.\n",
       define_copy},
  };
  return table;
}

}  // namespace tb
