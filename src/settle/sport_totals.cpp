/*
 * Gathers a run's wagered and result amounts per sport in memory, then adds them to the control
 * records in one pass.
 */
#include "settle/sport_totals.h"

#include "settle/grading_journal.h"

namespace tb::settle {
namespace {

constexpr int kTotalDigits = 7;

}  // namespace

void SportTotals::add(Sport sport, line::RunTotal total, Amount amount) {
  if (!sport.is_known()) return;
  // Run totals count from 1, hence the shift; 9999999 plus 1 is kept as 0.
  Amount& kept = totals_[sport.index()][total - 1];
  kept = keep_low_order_digits(kept + amount, kTotalDigits);
}

Amount SportTotals::get(Sport sport, line::RunTotal total) const {
  if (!sport.is_known()) return 0;
  return totals_[sport.index()][total - 1];
}

std::optional<std::string> post_sport_totals(LineFile& lines, const SportTotals& totals, Journal& journal,
                                             std::string_view function) {
  LineRecord control;
  for (Sport sport : kSports) {
    // Sports already rewritten stay changed on this return, so the caller has to take back the
    // unit of work.
    if (!lines.read(control_key(sport), control).is_ok()) return control_key(sport);
    // Copied before the loop alters the record, since the journal row needs both states.
    const LineRecord before = control;
    int last = sport.takes_teasers() ? line::kTeaserResult : line::kParlayResult;
    for (int k = line::kStraightWagered; k <= last; ++k) {
      auto total = static_cast<line::RunTotal>(k);
      control.set(line::run_totals(k), control.get(line::run_totals(k)) + totals.get(sport, total));
    }
    if (!lines.rewrite(control).is_ok()) return control_key(sport);
    note_change(journal, function, before, control);
  }
  return std::nullopt;
}

}  // namespace tb::settle
