// `tallybook backup DEST`: a copy of the office that `--db DEST` opens as an office, taken
// while the terminals work. It never writes over a file, an earlier backup included.
#include "tools/office_tools.h"

namespace tb {

void back_up_office(const std::filesystem::path& db, const std::filesystem::path& dest) {
  Office office = Office::open(db);
  office.back_up(dest);
}

}  // namespace tb
