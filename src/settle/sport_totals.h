// The run's totals per sport: wagered and result amounts of straight bets, totals,
// parlays and teasers, each signed and kept in 7 digits (higher digits are lost). At the
// end of the wager pass they are added into `run_totals` of the sport control records.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "common/storage/indexed_file.h"
#include "common/storage/journal.h"
#include "common/storage/odds_table.h"

namespace tb::settle {

class SportTotals {
 public:
  // Sport "1" to "7" and run total 1..8 (line::RunTotal); any other sport is not kept.
  void add(Sport sport, line::RunTotal total, Amount amount);
  Amount get(Sport sport, line::RunTotal total) const;

 private:
  std::array<std::array<Amount, line::kRunTotals>, Sport::kCount> totals_{};
};

// Adds each sport's totals into its control record, sports 1 to 7 in order: sports 6 and
// 7 have no teaser totals. A record that cannot be read or rewritten stops the posting and
// is named (its key): the run it belongs to must then not be kept, or a sport's totals
// would be missing from a run reported done. Each record changed is a row of `journal`,
// written for the run's (or the regrade's) `function`.
[[nodiscard]] std::optional<std::string> post_sport_totals(LineFile& lines, const SportTotals& totals,
                                                           Journal& journal, std::string_view function);

}  // namespace tb::settle
