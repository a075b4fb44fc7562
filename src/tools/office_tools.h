// The office set-up commands that stand outside the five programs: creating an office,
// loading a prepared schedule, and moving the records of a file in and out as text.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/records/clock.h"
#include "common/records/file_kind.h"
#include "common/storage/office.h"
#include "tools/record_text.h"

namespace tb {

// Bad input to a set-up command (a schedule or import line); the message names the line
// and shows what it quotes of the input with its control bytes escaped.
class InputError : public std::runtime_error {
 public:
  explicit InputError(std::string_view message) : std::runtime_error(printable_text(message)) {}
};

// What a schedule added: its teams, the dates they stand on, and what was loaded but is
// worth a look (a listed pitcher not in PITCHERS), one line each naming the CSV line.
struct ScheduleLoaded {
  int teams = 0, dates = 0;
  std::vector<std::string> warnings;
};

// What the demo office holds besides the control records and the anchor.
struct DemoOffice {
  ScheduleLoaded schedule;
  int accounts = 0, pitchers = 0;
};

// `tallybook init [--demo]`: a new office with the seven sport control records, the anchor
// record and empty other files; with demo, a small office to try the programs on (returned).
std::optional<DemoOffice> init_office(const std::filesystem::path& path, bool demo, const Clock& clock);

// `tallybook schedule FILE.csv`: adds the team line records of a prepared schedule, all or nothing.
ScheduleLoaded load_schedule(Office& office, std::istream& csv);

// `tallybook export NAME`: one record a line in key order (SOUTLN in file order); a byte
// outside printable ASCII as \xHH and a backslash as \\.
void export_file(Office& office, const FileKind& file, std::ostream& out);

// What an import wrote: its records, and of them those rewritten over a key on file (--replace).
struct Imported {
  int records = 0, replaced = 0;
};

// `tallybook import NAME [--replace]`: the same form back, all or nothing.
Imported import_file(Office& office, const FileKind& file, std::istream& in, bool replace);

// What a backup holds, counted in the copy itself: its records, and those of each file in
// the office's order.
struct BackedUp {
  struct File {
    std::string_view name;
    int records;
  };
  int records = 0;
  std::vector<File> files;
};

// `tallybook backup DEST`: a consistent copy of the office at `db` in the new file `dest`.
BackedUp back_up_office(const std::filesystem::path& db, const std::filesystem::path& dest);

}  // namespace tb
