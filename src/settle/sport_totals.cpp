#include "settle/sport_totals.h"

namespace tb::settlement {
namespace {

constexpr Amount kSevenDigits = 10'000'000;

bool has_teaser_totals(char sport) { return sport >= '1' && sport <= '5'; }

}  // namespace

void SportTotals::add(char sport, line::RunTotal total, Amount amount) {
  if (sport < '1' || sport > '7') return;
  Amount& kept = totals_[sport - '1'][total - 1];
  kept = (kept + amount) % kSevenDigits;
}

Amount SportTotals::get(char sport, line::RunTotal total) const {
  if (sport < '1' || sport > '7') return 0;
  return totals_[sport - '1'][total - 1];
}

void post_sport_totals(LineFile& lines, const SportTotals& totals) {
  LineRecord control;
  for (char sport = '1'; sport <= '7'; ++sport) {
    if (!lines.read(control_key(sport), control).is_ok()) return;
    int last = has_teaser_totals(sport) ? line::kTeaserResult : line::kParlayResult;
    for (int k = line::kStraightWagered; k <= last; ++k) {
      auto total = static_cast<line::RunTotal>(k);
      control.set(line::run_totals(k), control.get(line::run_totals(k)) + totals.get(sport, total));
    }
    if (!lines.rewrite(control).is_ok()) return;
  }
}

}  // namespace tb::settlement
