// What the tests that reach beneath the files do to the engine under the test office,
// whichever it is (the office file's, or the server's in the server tests): the size of a
// held run, and a record removed behind the engine's back.
#pragma once

#include <string>

#include "common/storage/office.h"

namespace tb::testing {

// How many changes a held run takes before it is written.
void set_held_run_limit(Office& office, std::size_t changes);
// Deletes the record with `key` from the table of `file` directly, as another program would.
void delete_behind_the_engine(Office& office, const std::string& file, const std::string& key);

}  // namespace tb::testing
