// One wager through the rule of its kind: the verdict, and the record as the rule left
// it (teased lines, lowered odds, "9" marks), to be written back only when it is graded.
#pragma once

#include "common/records/wager.h"
#include "common/storage/odds_table.h"
#include "settle/game_book.h"
#include "settle/grading.h"

namespace tb::settle {

struct GradedWager {
  WagerKind kind;
  Verdict verdict;
  CustRecord wager;
};

GradedWager grade_wager(const CustRecord& wager, const GameBook& games, const OddsTable& table);

}  // namespace tb::settle
