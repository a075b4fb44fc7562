// Which engine keeps an office: the one place that names an engine. Every office is an
// SQLite database file.
#include "common/storage/office.h"
#include "common/storage/sqlite/sqlite_engine.h"

namespace tb {

Office Office::open(const std::filesystem::path& path) { return Office(path, SqliteEngine::open(path)); }

Office Office::create(const std::filesystem::path& path) { return Office(path, SqliteEngine::create(path)); }

}  // namespace tb
