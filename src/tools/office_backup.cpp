// `tallybook backup DEST`: a copy of the office that `--db DEST` opens as an office, taken
// while the terminals work. It never writes over a file, an earlier backup included. What
// it says it wrote is counted in the copy, opened as the office it now is.
#include "common/records/office_files.h"
#include "common/storage/indexed_file.h"
#include "common/storage/sequential_file.h"
#include "tools/office_tools.h"

namespace tb {
namespace {

int records_in(Office& office, const FileKind& kind) {
  std::string record(kind.record_length, ' ');
  int records = 0;
  if (kind.key_length == 0) {
    SequentialFile file(office, kind);
    while (file.read(record.data()).is_ok()) ++records;
    return records;
  }
  IndexedFile file(office, kind);
  while (file.read_next(record.data()).is_ok()) ++records;
  return records;
}

}  // namespace

BackedUp back_up_office(const std::filesystem::path& db, const std::filesystem::path& dest) {
  Office::open(db).back_up(dest);
  Office copy = Office::open(dest);
  BackedUp copied;
  for (const FileKind* kind : kOfficeFiles) {
    copied.files.push_back({kind->name, records_in(copy, *kind)});
    copied.records += copied.files.back().records;
  }
  return copied;
}

}  // namespace tb
