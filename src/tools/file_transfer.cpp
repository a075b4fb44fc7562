// export and import: the records of one file as lines of text, in key order (SOUTLN in
// the order written). An import is checked whole before anything is written, and written
// in one unit of work, so a refused input leaves the file exactly as it was.
#include <istream>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "common/storage/indexed_file.h"
#include "common/storage/sequential_file.h"
#include "common/storage/unit_of_work.h"
#include "tools/office_tools.h"
#include "tools/record_text.h"

namespace tb {
namespace {

struct ImportLine {
  int line_no;
  std::string record;
};

[[noreturn]] void refuse(int line_no, const std::string& why) {
  throw InputError("line " + std::to_string(line_no) + ": " + why + "; nothing imported");
}

std::vector<ImportLine> read_records(const FileKind& kind, std::istream& in) {
  std::vector<ImportLine> lines;
  std::set<std::string, std::less<>> keys;
  std::string text;
  for (int line_no = 1; std::getline(in, text); ++line_no) {
    // A file that passed through a spreadsheet or another system may end its lines with CRLF;
    // a carriage return of a record itself is always written \x0D.
    if (text.ends_with('\r')) text.pop_back();
    std::optional<std::string> record = record_from_text(text);
    if (!record) refuse(line_no, "bad escape (only \\\\ and \\xHH are known)");
    if (record->size() != kind.record_length)
      refuse(line_no, "a record of " + std::to_string(record->size()) + " bytes where " +
                          std::string(kind.name) + " holds " + std::to_string(kind.record_length));
    if (kind.key_length > 0 && !keys.insert(record->substr(0, kind.key_length)).second)
      refuse(line_no, "the key appears twice in the input");
    lines.push_back({line_no, std::move(*record)});
  }
  return lines;
}

int import_indexed(Office& office, const FileKind& kind, const std::vector<ImportLine>& lines, bool replace) {
  IndexedFile file(office, kind);
  int rewritten = 0;
  for (const auto& line : lines) {
    if (file.write(line.record).is_ok()) continue;
    if (!replace) refuse(line.line_no, "the key is already on file (import --replace rewrites it)");
    if (!file.rewrite(line.record).is_ok()) refuse(line.line_no, "the record on file could not be rewritten");
    ++rewritten;
  }
  return rewritten;
}

// SOUTLN has no keys: an import adds to the end, or with --replace takes the file's place.
void import_sequential(Office& office, const FileKind& kind, const std::vector<ImportLine>& lines, bool replace) {
  SequentialFile file(office, kind);
  if (replace) file.empty();
  for (const auto& line : lines) file.write(line.record).not_tested();
}

}  // namespace

void export_file(Office& office, const FileKind& kind, std::ostream& out) {
  std::string record(kind.record_length, ' ');
  if (kind.key_length == 0) {
    SequentialFile file(office, kind);
    while (file.read(record.data()).is_ok()) out << record_to_text(record) << '\n';
    return;
  }
  IndexedFile file(office, kind);
  while (file.read_next(record.data()).is_ok()) out << record_to_text(record) << '\n';
}

Imported import_file(Office& office, const FileKind& kind, std::istream& in, bool replace) {
  std::vector<ImportLine> lines = read_records(kind, in);
  UnitOfWork unit(office);
  Imported imported{int(lines.size())};
  if (kind.key_length == 0)
    import_sequential(office, kind, lines, replace);
  else
    imported.replaced = import_indexed(office, kind, lines, replace);
  unit.commit();
  return imported;
}

}  // namespace tb
