// The SQLite engine under a test's office, for the tests that reach beneath the files: raw
// rows of a damaged office, a trigger at a chosen record, the size of a held run.
#pragma once

#include "common/storage/office.h"
#include "common/storage/sqlite/sqlite_engine.h"

namespace tb::testing {

inline SqliteEngine& sqlite_engine(Office& office) { return dynamic_cast<SqliteEngine&>(office.engine()); }

}  // namespace tb::testing
