/*
 * Sorts a wager by sport and type text into the kind that selects its grading rule and its totals.
 */
#include "settle/wager_kind.h"

#include "settle/baseball_grading.h"

namespace tb::settle {

WagerKind wager_kind(const CustRecord& wager) {
  std::string_view type = wager.get(cust::wager_type);
  const Sport sport = Sport::of(wager.get(cust::sport_code));
  // Baseball is settled first and every path here returns, so "PAR" means a baseball parlay here
  // and an ordinary parlay below.
  if (sport.is_baseball()) {
    if (type == "PAR") return WagerKind::kBaseballParlay;
    switch (baseball_kind(type)) {
      case BaseballKind::kSide:
        return WagerKind::kBaseballSide;
      case BaseballKind::kTotal:
        return WagerKind::kBaseballTotal;
      case BaseballKind::kNotGraded:
        return WagerKind::kNotGraded;
    }
  }
  if (!sport.is_known()) return WagerKind::kNotGraded;
  if (type == "STR") return WagerKind::kStraight;
  if (type == "TOT") return WagerKind::kTotal;
  if (type == "PAR") return WagerKind::kParlay;
  if (type == "TEA") return WagerKind::kTeaser;
  // Types are compared exactly, so "str" ends here and stays ungraded.
  return WagerKind::kNotGraded;
}

}  // namespace tb::settle
