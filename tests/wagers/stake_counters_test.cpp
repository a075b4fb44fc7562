/*
 * Checks where each kind of stake is counted on a team's record, and that a sum too large for its
 * counter is reported by a false return. Each case starts from a fresh football or baseball
 * record, applies one add function and compares a snapshot of seven counters. Because the snapshot
 * also holds the counters that should stay at zero, a stake added in a wrong place fails as well
 * as one that is missing.
 */
#include "wagers/stake_counters.h"

#include <gtest/gtest.h>

namespace tb::wagers {
namespace {

// An NFL team whose current line (-3.5) is in slot 2 and current total (45) in slot 3.
LineRecord nfl_team() {
  // Lines and totals are stored in tenths, so -35 is -3.5 and 450 is 45.0. The current slots
  // differ, 2 for the line and 3 for the total, so code that mixed them up would count in the
  // wrong place.
  LineRecord team = new_team_record(Sport('3'), "261221", 7, "BEARS");
  team.set(line::slot_line(1), -30);
  team.set(line::slot_line(2), -35);
  team.set(line::slot_total(1), 440);
  team.set(line::slot_total(2), 445);
  team.set(line::slot_total(3), 450);
  team.set(line::cur_line_slot, 2);
  team.set(line::line_slots_used, 2);
  team.set(line::cur_total_slot, 3);
  team.set(line::total_slots_used, 3);
  return team;
}

// A baseball team at money-line slot 2 and total slot 2.
LineRecord baseball_team() {
  LineRecord team = new_team_record(Sport('6'), "261221", 1, "CUBS");
  team.set(line::cur_ml_slot, 2);
  team.set(line::cur_bb_total_slot, 2);
  return team;
}

// The order of the fields matters, since the expected values in the cases are written as plain
// lists of seven numbers.
struct Counters {
  Amount straight_handle, total_handle, parlay_handle, teaser_handle;
  Amount line_action;  // current line slot (baseball: current money-line slot)
  Amount over_action, under_action;  // current total
};

// The slots read here are fixed to those the two builders above set as current; change a builder's
// slot and these must change too. A football under is kept four slots after its over, so total 3
// uses action slots 3 and 7, while baseball has a separate under field for the same slot. The
// teaser handle is given as 0 for baseball and not read.
Counters counters_of(const LineRecord& team) {
  bool baseball = team.get(line::sport_code) == "6";
  return {team.get(line::straight_handle),
          team.get(line::total_handle),
          team.get(line::parlay_handle),
          baseball ? 0 : team.get(line::teaser_handle),
          baseball ? team.get(line::ml_action(2)) : team.get(line::slot_line_action(2)),
          baseball ? team.get(line::bb_over_action(2)) : team.get(line::slot_total_action(3)),
          baseball ? team.get(line::bb_under_action(2)) : team.get(line::slot_total_action(7))};
}

bool operator==(const Counters& a, const Counters& b) {
  return a.straight_handle == b.straight_handle && a.total_handle == b.total_handle &&
         a.parlay_handle == b.parlay_handle && a.teaser_handle == b.teaser_handle && a.line_action == b.line_action &&
         a.over_action == b.over_action && a.under_action == b.under_action;
}

struct CounterCase {
  LineRecord team;
  // A lambda without captures converts to this plain function pointer, so each case can call a
  // function with its own arguments.
  bool (*add)(LineRecord&);
  Counters after;
  const char* comment;
};

TEST(StakeCounters, EachKindAddsToItsHandleAndToTheActionAtItsLine) {
  const CounterCase cases[] = {
      {nfl_team(), [](LineRecord& t) { return add_straight_stake(t, 100, false, -35); }, {100, 0, 0, 0, 100, 0, 0},
       "straight: handle and the current line"},
      {nfl_team(), [](LineRecord& t) { return add_straight_stake(t, 100, true, -35); }, {100, 0, 0, 0, -100, 0, 0},
       "a layoff's straight stake comes off the line action"},
      {nfl_team(), [](LineRecord& t) { return add_total_stake(t, 50, Side::kOver, 450); }, {0, 50, 0, 0, 0, 50, 0},
       "over at total 3: slot 3"},
      {nfl_team(), [](LineRecord& t) { return add_total_stake(t, 50, Side::kUnder, 450); }, {0, 50, 0, 0, 0, 0, 50},
       "under at total 3: slot 7"},
      {nfl_team(), [](LineRecord& t) { return add_parlay_share(t, 100, Side::kSide, -35); }, {0, 0, 100, 0, 100, 0, 0},
       "a parlay side: parlay handle and line action"},
      {nfl_team(), [](LineRecord& t) { return add_parlay_share(t, 100, Side::kUnder, 450); }, {0, 100, 100, 0, 0, 0, 100},
       "a parlay under: parlay and total handles and the under action"},
      {nfl_team(), [](LineRecord& t) { return add_teaser_share(t, 25, -35); }, {25, 0, 0, 25, 25, 0, 0},
       "a teaser share goes to the teaser and the straight handles"},
      {baseball_team(), [](LineRecord& t) { return add_baseball_side_stake(t, 100, false); },
       {100, 0, 0, 0, 100, 0, 0}, "baseball side: the current money line"},
      {baseball_team(), [](LineRecord& t) { return add_baseball_side_stake(t, 100, true); },
       {100, 0, 0, 0, -100, 0, 0}, "a layoff's baseball side comes off the money-line action"},
      {baseball_team(), [](LineRecord& t) { return add_baseball_total_stake(t, 70, Side::kUnder); },
       {0, 70, 0, 0, 0, 0, 70}, "baseball under: in the total slot itself"},
      {baseball_team(), [](LineRecord& t) { return add_baseball_parlay_share(t, 40); }, {40, 0, 40, 0, 40, 0, 0},
       "a baseball parlay leg: parlay and straight handles and the money line"},
  };
  // Taken by value because the add function changes the record and the table is const.
  for (auto c : cases) {
    EXPECT_TRUE(c.add(c.team)) << c.comment;
    EXPECT_TRUE(counters_of(c.team) == c.after) << c.comment;
  }
}

TEST(StakeCounters, ASumTooLargeForItsCounterIsReported) {
  LineRecord team = nfl_team();
  // Only 99 more fits: 999,900 + 100 is 1,000,000, one digit too many. The handle starts empty, so
  // it is the line action that overflows here.
  team.set(line::slot_line_action(2), 999'900);
  EXPECT_FALSE(add_straight_stake(team, 100, false, -35)) << "1,000,000 does not fit six digits";
  LineRecord other = nfl_team();
  other.set(line::slot_line_action(2), 999'900);
  EXPECT_TRUE(add_straight_stake(other, 99, false, -35)) << "999,999 still fits";
  LineRecord layoff = nfl_team();
  // A layoff's stake is subtracted, so the limit is met from the other side: -999,900 - 100 =
  // -1,000,000.
  layoff.set(line::slot_line_action(2), -999'900);
  EXPECT_FALSE(add_straight_stake(layoff, 100, true, -35)) << "nor does -1,000,000";
}

}  // namespace
}  // namespace tb::wagers
