// The per-sport odds table: for each sport a copy of its control record's odds, its
// imbalance amounts and its collect-on-ties flags, taken when a program starts its work
// (wager entry at its start, the settlement run when its wager pass starts).
#pragma once

#include <array>

#include "common/records/sport.h"
#include "common/storage/indexed_file.h"

namespace tb {

// The bettor lays LAY (in tenths, 110 for 11.0) to take TK.
struct Odds {
  Amount lay10 = 0;
  Amount take = 0;
  friend bool operator==(const Odds&, const Odds&) = default;
};

inline constexpr int kMostParlayOddsTeams = 5;  // the control record's parlay odds: 2 to 5 teams
inline constexpr int kMostTeaserTeams = 6;

struct SportOdds {
  Odds straight;
  Odds total;
  std::array<Odds, kMostParlayOddsTeams - 1> parlay{};                       // 2 to 5 teams
  std::array<std::array<Odds, kMostTeaserTeams - 1>, kTeaserPointTypes> teaser{};  // type 1..3, 2 to 6 teams
  Amount baseball_line = 0;  // the baseball record's cents: 10, 15 or 20
  // The warning amounts: the difference between the two sides of a game that is warned of.
  Amount straight_imbalance = 0;
  Amount total_imbalance = 0;
  // "Y": a tie is collected, that is, it loses.
  bool collect_straight = false;
  bool collect_total = false;
  bool collect_parlay = false;
  bool collect_teaser = false;

  Odds parlay_for(int teams) const { return parlay[teams - 2]; }
  Odds teaser_for(int point_type, int teams) const { return teaser[point_type - 1][teams - 2]; }
};

// Copies the odds, amounts and flags of one sport control record; the hockey record has
// no teaser tables.
SportOdds sport_odds_from(const LineRecord& control);

class OddsTable {
 public:
  // Nothing for a code other than "1" to "7".
  const SportOdds* find(Sport sport) const;
  void set(Sport sport, const SportOdds& odds);
  // Whether the sport's entry was set: false for a sport whose control record was missing.
  bool loaded(Sport sport) const;

 private:
  std::array<SportOdds, Sport::kCount> entries_{};
  std::array<bool, Sport::kCount> loaded_{};
};

// Reads the seven control records in order; a missing one leaves its entry empty.
OddsTable load_odds_table(LineFile& lines);

}  // namespace tb
