// The journal's row of a purge (wager deletion): the working date (every wager dated on or
// before it went), the first and last date of the wagers it took, how many, and what they
// staked. Review writes it; a regrade reads it to refuse a date whose wagers are gone.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/records/field_changes.h"
#include "common/records/journal_record.h"
#include "common/records/number_forms.h"

namespace tb {

inline constexpr std::string_view kPurgeProgram = "review";
inline constexpr std::string_view kPurgeFunction = "purge";

struct PurgeFacts {
  std::string through;      // the working date
  std::string first, last;  // of the wagers taken; "-" when none was
  Amount wagers = 0, stakes = 0;
};

ChangeItems purge_items(const PurgeFacts& purge);
// The working date of a purge row; none for a row of anything else.
std::optional<std::string> purged_through(const JournalRecord& row);

}  // namespace tb
