// A whole office copied into a new one, whatever engine keeps either: `tallybook copy`
// (an office file onto a server and back) and the backup of an office on a server.
#pragma once

#include <string>

#include "common/storage/office.h"

namespace tb {

// Writes every record of every file of `from` into `to`, a new, empty office, in one unit
// of work of `to`; SOUTLN keeps its order. `from` is read as it stands: the caller holds it
// still (a unit of work, or one snapshot).
void copy_records(StorageEngine& from, Office& to);

// `tallybook copy --from A --to B`: the office at A into a new office at B, in one unit of
// work of B, while A's write lock keeps every terminal's unit out. B must hold no office;
// a copy that could not be finished leaves nothing at B.
void copy_office(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace tb
