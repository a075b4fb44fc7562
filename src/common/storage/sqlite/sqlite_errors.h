// What a failure of SQLite means to the office, as the StorageError or OfficeError that says so.
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace tb {

// The message of a damaged office: what was found, and how to see where and restore it.
std::string damaged_office(const std::filesystem::path& path, std::string_view what);

// Another terminal holding the files too long (StorageBusy), a damaged file, a full disk,
// or the engine's own words for anything else (StorageError).
[[noreturn]] void throw_failure(sqlite3* db, int rc, std::string_view what);

}  // namespace tb
