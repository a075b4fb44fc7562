// What grading decides about one wager, and the arithmetic every grading rule shares:
// margins and combined scores in tenths, held as signed four-digit values as the office's
// working fields are (higher digits are lost).
#pragma once

#include "common/records/number_forms.h"

namespace tb::settle {

enum class Verdict {
  kNotGraded,  // a score is missing: the wager stays open, its record untouched
  kWon,
  kLost,
  kPush,      // a tie: result 0
  kNoAction,  // a void baseball wager: result 0
};

inline constexpr Amount kFourDigits = 10000;

// (own - opponent) in tenths plus the line in tenths.
constexpr Amount side_margin(Amount own, Amount opponent, Amount line_tenths) {
  return ((own - opponent) * 10 + line_tenths) % kFourDigits;
}

// Both scores together, in tenths.
constexpr Amount combined_score(Amount first, Amount second) { return ((first + second) * 10) % kFourDigits; }

// The side choice of a total: "1" over; every other value of a total is under.
enum class TotalResult { kWon, kTie, kLost };
constexpr TotalResult compare_total(Amount combined, Amount total_line, bool over) {
  if (combined == total_line) return TotalResult::kTie;
  return (over ? combined > total_line : combined < total_line) ? TotalResult::kWon : TotalResult::kLost;
}

// A baseball game entered as 99 to 99 was not played.
constexpr bool is_cancelled_game(Amount first, Amount second) { return first == 99 && second == 99; }

}  // namespace tb::settle
