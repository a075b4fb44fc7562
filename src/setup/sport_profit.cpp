#include "setup/sport_profit.h"

namespace tb::setup {
namespace {

// The run totals are kept in pairs, wagered then won/lost, in the order of the kinds.
line::RunTotal wagered_total(WagerKind kind) { return line::RunTotal(line::kStraightWagered + 2 * int(kind)); }
line::RunTotal won_lost_total(WagerKind kind) { return line::RunTotal(line::kStraightResult + 2 * int(kind)); }

}  // namespace

SportProfit sport_profit(const LineRecord& control) {
  SportProfit profit;
  for (WagerKind kind : kWagerKinds) {
    KindProfit& of_kind = profit.by_kind[int(kind)];
    of_kind.wagered = control.get(line::run_totals(wagered_total(kind)));
    of_kind.won_lost = control.get(line::run_totals(won_lost_total(kind)));
    profit.wagered += of_kind.wagered;
    profit.won_lost += of_kind.won_lost;
  }
  return profit;
}

}  // namespace tb::setup
