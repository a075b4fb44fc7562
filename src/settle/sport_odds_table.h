// The sport odds table of one settlement run: a copy of each sport control record's
// odds and collect-on-ties flags, taken when the wager pass starts. Ties that lower the
// number of teams of a parlay or teaser take their new odds from here.
#pragma once

#include <array>

#include "common/indexed_file.h"

namespace tb::settlement {

// The bettor lays LAY (in tenths, 110 for 11.0) to take TK.
struct Odds {
  Amount lay10 = 0;
  Amount take = 0;
};

inline constexpr int kSports = 7;
inline constexpr int kTeaserPointTypes = 3;

struct SportOdds {
  Odds straight;
  std::array<Odds, 4> parlay{};                                // 2 to 5 teams
  std::array<std::array<Odds, 5>, kTeaserPointTypes> teaser{};  // point type 1..3, 2 to 6 teams
  // "Y": a tie is collected, that is, it loses.
  bool collect_straight = false;
  bool collect_total = false;
  bool collect_parlay = false;
  bool collect_teaser = false;

  Odds parlay_for(int teams) const { return parlay[teams - 2]; }
  Odds teaser_for(int point_type, int teams) const { return teaser[point_type - 1][teams - 2]; }
};

// Copies the odds and flags of one sport control record; hockey has no teaser tables.
SportOdds sport_odds_from(const LineRecord& control);

class SportOddsTable {
 public:
  // Sport "1" to "7"; any other code has no entry.
  const SportOdds* find(char sport) const;
  void set(char sport, const SportOdds& odds);

 private:
  std::array<SportOdds, kSports> entries_{};
};

// Reads the seven control records in order; a missing one leaves its entry empty.
SportOddsTable load_sport_odds_table(LineFile& lines);

}  // namespace tb::settlement
