/*
 * Sends a wager to the grading rule of its kind and returns the verdict together with a working
 * copy of the record.
 */
#include "settle/wager_grading.h"

#include "settle/baseball_grading.h"
#include "settle/baseball_parlay_grading.h"
#include "settle/parlay_grading.h"
#include "settle/straight_grading.h"

namespace tb::settle {

GradedWager grade_wager(const CustRecord& wager, const GameBook& games, const OddsTable& table) {
  // The verdict starts as not graded, which stands for kinds without a rule.
  GradedWager graded{wager_kind(wager), Verdict::kNotGraded, wager};
  // The pointer is dereferenced only for kinds that wager_kind gives to baseball or another known
  // sport.
  const SportOdds* own_sport = table.find(Sport::of(wager.get(cust::sport_code)));
  switch (graded.kind) {
    case WagerKind::kStraight:
      graded.verdict = grade_straight(wager, games, *own_sport);
      break;
    case WagerKind::kTotal:
      graded.verdict = grade_total(wager, games, *own_sport);
      break;
    case WagerKind::kParlay:
    case WagerKind::kTeaser:
      // This rule gets the copy, which it may alter, and the whole table, as teams can belong to
      // different sports.
      graded.verdict = grade_parlay_or_teaser(graded.wager, games, table);
      break;
    case WagerKind::kBaseballSide:
    case WagerKind::kBaseballTotal:
      graded.verdict = grade_baseball_single(wager, games, *own_sport);
      break;
    case WagerKind::kBaseballParlay:
      graded.verdict = grade_baseball_parlay(graded.wager, games, *own_sport);
      break;
    case WagerKind::kNotGraded:
      break;
  }
  return graded;
}

}  // namespace tb::settle
