// Cancelling an open wager, with the office and no terminal: in one unit of work the wager is
// read again (it must still be open), what its writing counted on each team record is taken
// back exactly as the journal's rows of that writing tell it (every share of a parlay,
// teaser or round robin's parlay, at the slot it was counted in), the record is kept with
// the cancelled status, and the journal has a row of the wager and of each team.
#pragma once

#include <string_view>

#include "common/program/platform.h"
#include "common/storage/indexed_file.h"

namespace tb::wagers {

enum class CancelOutcome {
  kCancelled,
  kNoSuchWager,
  kGraded,        // graded or posted: its date is regraded instead
  kNotOpen,       // a zero stake, already cancelled, or any other status
  kNotJournaled,  // written before the office kept its journal: what it counted is not known
  kCounterFull,   // a counter taken back would pass its digits: nothing written
};

CancelOutcome cancel_wager(Platform& platform, LineFile& lines, CustFile& accounts, std::string_view key);

}  // namespace tb::wagers
