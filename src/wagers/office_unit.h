// One unit of work of wager entry (a wager with its counters, a change of a game's line)
// run against the files that other terminals share: the unit begins by taking the office's
// write lock, re-reads inside it every record it changes, and commits whole or not at all.
// Another terminal holding the files past the wait is told by the unit of work itself
// ("Files In Use"), before anything is read.
#pragma once

#include <functional>

#include "common/storage/office.h"

namespace tb::wagers {

// `work` says whether its changes are kept: true commits, false leaves the files as they were.
// Returns what `work` returned.
bool run_unit(Office& office, const std::function<bool()>& work);

}  // namespace tb::wagers
