#include "wagers/six_team_parlay.h"

namespace tb::wagers {
namespace {
constexpr Amount kMostTake = 99;  // TK has two digits
}

Amount six_team_parlay_take(Amount five_team_lay, Amount five_team_take, Amount straight_lay, Amount straight_take) {
  if (five_team_lay <= 0 || straight_lay <= 0) return 0;
  // In tenths: (1 + TK/LAY) is (LAY + 10 TK) / LAY.
  Amount returned = (five_team_lay + 10 * five_team_take) * (straight_lay + 10 * straight_take) /
                    (five_team_lay * straight_lay);
  Amount take = returned - 1;
  if (take < 0) return 0;
  return take > kMostTake ? kMostTake : take;
}

}  // namespace tb::wagers
