/*
 * Builds a sport's control record in layers: the odds entries are zeroed first, then those the
 * sport uses are filled from the constant tables, and last come the imbalance amounts, run totals
 * and tie rules that go into each record. The zeroing has to stay ahead of the tables, since it
 * would wipe odds already set.
 */
#include "tools/control_defaults.h"

namespace tb {
namespace {

// The lay is kept in tenths and the take in whole units, so {110, 10} is 11.0 to 10 and {10, 20}
// is 1.0 to 20.
struct Odds {
  Amount lay_tenths, take;
};

constexpr Odds kStraight{110, 10};
constexpr Odds kTotal{110, 10};
constexpr Odds kParlay[4] = {{100, 26}, {100, 60}, {10, 10}, {10, 20}};  // 2 to 5 teams
// Rows go by point type less 1 and columns by teams less 2: point type 2 with 4 teams is
// kTeaser[1][2], 10.0 to 25.
constexpr Odds kTeaser[3][5] = {
    {{110, 10}, {100, 18}, {100, 30}, {100, 45}, {100, 60}},  // 4 or 6 points
    {{120, 10}, {100, 16}, {100, 25}, {100, 40}, {100, 50}},  // 4½ or 6½ points
    {{130, 10}, {100, 15}, {100, 20}, {100, 30}, {100, 40}},  // 5 or 7 points
};
constexpr Amount kStraightImbalance = 5000;
constexpr Amount kTotalImbalance = 2500;
constexpr Amount kBaseballLineCents = 10;

void set_odds(LineRecord& record, line::OddsField field, Odds odds) {
  record.set(field.lay, odds.lay_tenths);
  record.set(field.take, odds.take);
}

}  // namespace

LineRecord default_control_record(Sport sport) {
  LineRecord record;
  record.put_raw(line::line_key, control_key(sport));
  // Every odds entry starts at zero; the sports that have odds get them below.
  for (std::size_t offset = 10; offset < 115; offset += 5) set_odds(record, line::odds_at(offset), {0, 0});
  if (sport.is_baseball()) {
    record.set(line::baseball_line, kBaseballLineCents);
  } else {
    set_odds(record, line::straight_odds, kStraight);
    set_odds(record, line::total_odds, kTotal);
    for (int teams = 2; teams <= 5; ++teams) set_odds(record, line::parlay_odds(teams), kParlay[teams - 2]);
  }
  if (sport.takes_teasers())
    for (int point_type = 1; point_type <= 3; ++point_type)
      for (int teams = 2; teams <= 6; ++teams)
        set_odds(record, line::teaser_odds(point_type, teams), kTeaser[point_type - 1][teams - 2]);
  record.set(line::straight_imbalance, kStraightImbalance);
  record.set(line::total_imbalance, kTotalImbalance);
  for (int k = 1; k <= int(line::kRunTotals); ++k) record.set(line::run_totals(k), 0);
  if (sport.is_hockey()) record.set(line::hockey_line_style, "1");
  record.set(line::collect_on_ties, "NNNN");
  return record;
}

}  // namespace tb
