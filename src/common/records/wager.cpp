/*
 * Interprets a wager record: its kind, status, pitcher condition, teaser points and number of
 * legs, plus the short markers that stand for them. Classification starts from the sport and type
 * code in wager_kind, and the leg counts depend on its answer. The baseball table serves lookups
 * both ways, from code to kind and condition and back. Teaser points pass from option to point
 * type to tenths to marker.
 */
#include "common/records/wager.h"

#include <algorithm>

namespace tb {
namespace {

// The baseball codes, each with its kind and condition: "S" side or "T" total, then
// "AC" action, "LP" both listed pitchers, "LH" the home one's, "LV" the visitor's.
struct BaseballType {
  std::string_view code;
  WagerKind kind;
  PitcherCondition condition;
};
// Each pair of kind and condition appears once, so lookups do not depend on row order. Totals have
// no row for a single listed pitcher.
constexpr BaseballType kBaseballTypes[] = {
    {"SAC", WagerKind::kBaseballSide, PitcherCondition::kAction},
    {"SLP", WagerKind::kBaseballSide, PitcherCondition::kBothListed},
    {"SLH", WagerKind::kBaseballSide, PitcherCondition::kHomeListed},
    {"SLV", WagerKind::kBaseballSide, PitcherCondition::kVisitorListed},
    {"TAC", WagerKind::kBaseballTotal, PitcherCondition::kAction},
    {"TLP", WagerKind::kBaseballTotal, PitcherCondition::kBothListed},
};

// Compares the whole code, and gives null for one not in the table, the baseball parlay's
// included.
const BaseballType* baseball_type_of(std::string_view code) {
  for (const BaseballType& type : kBaseballTypes)
    if (type.code == code) return &type;
  return nullptr;
}

std::string_view baseball_type(WagerKind kind, PitcherCondition condition) {
  for (const BaseballType& type : kBaseballTypes)
    if (type.kind == kind && type.condition == condition) return type.code;
  return "TLP";  // a total on one pitcher is never taken: it stands on both
}

WagerKind baseball_kind(std::string_view type) {
  // The parlay is tested apart because it has no pitcher condition and so no row in the table.
  if (type == wager_type::kParlay) return WagerKind::kBaseballParlay;
  const BaseballType* known = baseball_type_of(type);
  return known ? known->kind : WagerKind::kNotGraded;
}

char status_of(const CustRecord& wager) { return wager.get(cust::wager_status)[0]; }

// The points of point type 1 to 3 with the marker of their whole and half points.
std::string_view points_marker(Amount tenths) {
  static constexpr std::string_view kMarkers[] = {"4 ", "4-", "5 ", "5-", "6 ", "6-", "7 "};
  const Amount index = (tenths - 40) / 5;
  // 45 gives index 1, "4-", and 70 gives index 6, "7 ". The remainder test is needed beside the
  // range test: 39 would truncate to index 0 and pass as "4 ".
  if (tenths % 5 != 0 || index < 0 || index >= Amount(std::size(kMarkers))) return "  ";
  return kMarkers[index];
}

}  // namespace

WagerKind wager_kind(const CustRecord& wager) {
  const std::string_view type = wager.get(cust::wager_type);
  const Sport sport = Sport::of(wager.get(cust::sport_code));
  // Baseball is decided before the common types, since the same parlay code means a different kind
  // there, with its own payout rule and leg count.
  if (sport.is_baseball()) return baseball_kind(type);
  if (!sport.is_known()) return WagerKind::kNotGraded;
  if (type == wager_type::kStraight) return WagerKind::kStraight;
  if (type == wager_type::kTotal) return WagerKind::kTotal;
  if (type == wager_type::kParlay) return WagerKind::kParlay;
  if (type == wager_type::kTeaser) return WagerKind::kTeaser;
  return WagerKind::kNotGraded;
}

bool is_total(WagerKind kind) { return kind == WagerKind::kTotal || kind == WagerKind::kBaseballTotal; }

std::string_view baseball_side_type(PitcherCondition condition) {
  return baseball_type(WagerKind::kBaseballSide, condition);
}

std::string_view baseball_total_type(PitcherCondition condition) {
  return baseball_type(WagerKind::kBaseballTotal, condition);
}

// None for a parlay or an unknown code, so callers must handle the empty case.
std::optional<PitcherCondition> pitcher_condition_of(std::string_view type) {
  const BaseballType* known = baseball_type_of(type);
  if (!known) return std::nullopt;
  return known->condition;
}

// A pitcher number of 0 means none is listed. The even team is the home team, so an even pitcher
// alone gives "LH". The results match the last two letters of the baseball type codes.
std::string_view pitcher_marker(Amount even_pitcher, Amount odd_pitcher) {
  if (even_pitcher != 0 && odd_pitcher != 0) return "LP";
  if (even_pitcher != 0) return "LH";
  if (odd_pitcher != 0) return "LV";
  return "AC";
}

// Whatever is not "1" or "2" counts as a side, so callers that care about a no-action leg must
// test for it first.
Side side_of(char choice) {
  if (choice == '1') return Side::kOver;
  if (choice == '2') return Side::kUnder;
  return Side::kSide;
}

char side_code(Side side) {
  switch (side) {
    case Side::kOver: return '1';
    case Side::kUnder: return '2';
    case Side::kSide: break;
  }
  return '0';
}

std::string_view over_under_marker(Side side) {
  switch (side) {
    case Side::kOver: return "OV";
    case Side::kUnder: return "UN";
    case Side::kSide: break;
  }
  return "  ";
}

char status_for_stake(Amount stake) { return stake == 0 ? cust::kZeroStake : cust::kOpen; }
bool is_open(const CustRecord& wager) { return status_of(wager) == cust::kOpen; }
bool is_zero_stake(const CustRecord& wager) { return status_of(wager) == cust::kZeroStake; }

// A posted wager still counts as graded.
bool is_graded(const CustRecord& wager) {
  const char status = status_of(wager);
  return status == cust::kGraded || status == cust::kPosted;
}

// The graded test matters: a result of 0 on a wager not yet graded says nothing about its outcome.
bool shows_no_action(const CustRecord& wager) { return is_graded(wager) && wager.get(cust::result_amount) == 0; }
bool is_cancelled(const CustRecord& wager) { return status_of(wager) == cust::kCancelled; }
// Open, graded and posted wagers all count as action.
bool is_action(const CustRecord& wager) { return !is_zero_stake(wager) && !is_cancelled(wager); }

std::optional<int> teaser_point_type(const CustRecord& teaser) {
  const char option = teaser.get(cust::teaser_points_option)[0];
  if (option < '0' || option >= '0' + kTeaserPointTypes) return std::nullopt;
  // Option "0" is point type 1 and "2" is point type 3.
  return option - '0' + 1;
}

std::optional<Amount> teaser_points_of(const CustRecord& teaser) {
  const std::optional<int> point_type = teaser_point_type(teaser);
  if (!point_type) return std::nullopt;
  return teaser_points(Sport::of(teaser.get(cust::sport_code)), *point_type);
}

// Gives 0 once the teaser is graded, and also for an option outside the range, so 0 does not tell
// the two apart.
Amount shown_teaser_points(const CustRecord& teaser) {
  return is_graded(teaser) ? 0 : teaser_points_of(teaser).value_or(0);
}

// The inverse of teaser_point_type. It does not check its argument, which must be 1 to 3.
char teaser_points_option(int point_type) { return char('0' + point_type - 1); }

std::string_view teaser_marker(Sport sport, int point_type) {
  if (point_type < 1 || point_type > kTeaserPointTypes) return "  ";
  // Basketball type 2 is 45 tenths, "4-"; football type 3 is 70, "7 ".
  return points_marker(teaser_points(sport, point_type));
}

std::string_view teaser_marker(const CustRecord& teaser) {
  const std::optional<Amount> points = teaser_points_of(teaser);
  return points ? points_marker(*points) : "  ";
}

// Both bounds are inclusive: 90 and -90 are money lines, 89 and 0 are not.
bool is_money_line_price(Amount leg_price) { return leg_price >= 90 || leg_price <= -90; }

int further_leg_count(const CustRecord& wager) {
  const WagerKind kind = wager_kind(wager);
  if (kind != WagerKind::kParlay && kind != WagerKind::kTeaser) return 0;
  // The first team is not a further leg, so a count of 3 gives 2. Clamping turns a count of 0 into
  // 0 instead of -1 and caps a damaged count at kLegEntries.
  return std::clamp(int(wager.get(cust::team_count)) - 1, 0, kLegEntries);
}

int baseball_leg_count(const CustRecord& wager) {
  if (wager_kind(wager) != WagerKind::kBaseballParlay) return 0;
  // Unlike further_leg_count, the first team is counted too: a count of 3 gives 3 legs.
  return std::clamp(int(wager.get(cust::team_count)), 0, kBaseballLegEntries);
}

}  // namespace tb
