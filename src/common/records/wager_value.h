// A wager as the operator took it at the counter, before it has a record: its kind, the
// account and date, the stake, each of its teams with the side, line, total, price and
// pitchers it was taken at, and the odds it is paid at. Wager entry builds one answer by
// answer; `wager_record` is the one place that turns it into the bytes of a wager record.
#pragma once

#include <string>
#include <vector>

#include "common/records/cust_record.h"
#include "common/records/wager.h"

namespace tb {

// The listed pitchers of a game, or those a baseball wager stands on: each pitcher number,
// 0 where there is none (none listed, or none the wager's condition names).
struct ListedPitchers {
  Amount home = 0, visitor = 0;
  friend bool operator==(const ListedPitchers&, const ListedPitchers&) = default;
};

// One team of a wager.
struct WagerTeam {
  Sport sport{'0'};
  int team_no = 0;
  std::string name;  // as on file; the record keeps its first 7 characters (a baseball parlay 4)
  Side side = Side::kSide;
  // Sports 1 to 5 and 7: the line (a side) or the total (over, under) in tenths that the
  // wager carries, as typed with "5" for this wager alone. Baseball: the run line of a side
  // whose money line is zero, the total of a total.
  Amount taken_at = 0;
  // Sports 1 to 5 and 7: the line or total of the game's slot that counts its stake or
  // share: the one shown, or the one a change made at this terminal moved the game to.
  Amount counted_at = 0;
  // Baseball: the money line of a side (0 when it stands on the run line), the price of a
  // total on the side taken.
  Amount price = 0;
  ListedPitchers pitchers;  // baseball
};

struct WagerValue {
  WagerKind kind = WagerKind::kStraight;  // any kind but kNotGraded, which is never taken
  int acct_no = 0;
  std::string sched_date;  // YYMMDD
  // Straight bets and totals: what the bettor wins; parlays, teasers, baseball: what he risks.
  Amount stake = 0;
  int team_count = 0;  // 0 for a straight bet or total; a parlay's or teaser's teams as typed
  std::vector<WagerTeam> teams;  // the first one first: the record is keyed under it
  Amount lay_odds = 0, take_odds = 0;  // sports 1 to 5 and 7: the odds it is paid at
  int point_type = 0;                  // a teaser's 1 to 3
  PitcherCondition condition = PitcherCondition::kAction;  // a baseball straight bet or total
};

// The record of `wager` written at sequence digit `wager_seq` (1 to 9) at `entry_time`
// (HHMM): every field its kind carries, result "+000000" and status "0" ("5" when nothing
// is staked). Every byte its kind does not name is a space. `wager.teams` holds every team
// (at least the first).
CustRecord wager_record(const WagerValue& wager, int wager_seq, Amount entry_time);

}  // namespace tb
