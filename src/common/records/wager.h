// What a wager record means, for every program that takes, grades, shows or prints one:
// its kind from the type code, its status, the side it backs, a teaser's points, a baseball
// wager's pitcher condition, a leg without action and how many legs it carries. The bytes
// themselves are laid out in cust_record.h; this is the one place that reads them as the
// office does, so a byte that is none of the codes below means the same everywhere: a type
// no rule knows is not graded and shows no legs, a side choice other than "1" or "2" is a
// side, a teaser points option other than "0" to "2" moves no line and shows no marker.
#pragma once

#include <optional>
#include <string_view>

#include "common/records/cust_record.h"

namespace tb {

// `wager_type` of every sport; baseball straight bets and totals carry "S" (side) or "T"
// (total) followed by their pitcher condition ("SAC", "SLP", "SLH", "SLV", "TAC", "TLP").
namespace wager_type {
inline constexpr std::string_view kStraight = "STR";
inline constexpr std::string_view kTotal = "TOT";
inline constexpr std::string_view kParlay = "PAR";
inline constexpr std::string_view kTeaser = "TEA";
}  // namespace wager_type

// Baseball (sport 6) by its own kinds, every other known sport by `wager_type`.
enum class WagerKind {
  kStraight,
  kTotal,
  kParlay,
  kTeaser,
  kBaseballSide,
  kBaseballTotal,
  kBaseballParlay,
  kNotGraded,  // a type no rule knows: left as it is, shown without legs
};

WagerKind wager_kind(const CustRecord& wager);
// A total of any sport: its side is over or under.
bool is_total(WagerKind kind);

// The listed pitchers a baseball wager stands on. A game's visitor is its odd team.
enum class PitcherCondition { kAction, kBothListed, kHomeListed, kVisitorListed };

// The type code of a baseball straight bet ("SAC", "SLP", "SLH", "SLV") or total ("TAC",
// "TLP"; a total takes action or both pitchers only).
std::string_view baseball_side_type(PitcherCondition condition);
std::string_view baseball_total_type(PitcherCondition condition);
// The condition a baseball type code names; none for a code that is not one of the six.
std::optional<PitcherCondition> pitcher_condition_of(std::string_view wager_type);
// The condition as the pitchers a wager carries show it ("000" is no condition): "LP" both,
// "LH" the home pitcher, "LV" the visitor's, "AC" action.
std::string_view pitcher_marker(Amount even_pitcher, Amount odd_pitcher);

// `side_choice` and a leg's choice: "0" side, "1" over, "2" under.
enum class Side { kSide, kOver, kUnder };
Side side_of(char choice);
char side_code(Side side);
// "OV", "UN", or two blanks for a side.
std::string_view over_under_marker(Side side);

// A baseball parlay leg that settlement found without action ("9" for its choice): paid as
// if it were not there.
inline constexpr char kNoActionLeg = '9';
// A graded wager with a zero result, a push or no action, is marked so on screens.
inline constexpr std::string_view kNoActionMarker = "NA";

// `wager_status`.
char status_for_stake(Amount stake);  // "0" open, "5" when nothing is staked
bool is_open(const CustRecord& wager);
bool is_zero_stake(const CustRecord& wager);
bool is_graded(const CustRecord& wager);  // "8" graded or "9" posted
bool shows_no_action(const CustRecord& wager);  // graded with a zero result
// A wager cancelled by its key before it was graded: its record is kept, and every program
// takes it for no wager at all: never graded, counted or listed.
bool is_cancelled(const CustRecord& wager);
// A wager that is action: taken with a stake and not cancelled.
bool is_action(const CustRecord& wager);

// How far a teaser moves its lines: the points its points option buys (byte 56, "0" to "2"
// for point types 1 to 3) in the sport of its first team, for every team of it alike,
// whatever sport a further team is of (a hockey team in a basketball teaser moves 4 points,
// not 6). Settlement grades the teaser by these points, and every screen and report that
// shows its lines moved shows them moved by the same.
std::optional<int> teaser_point_type(const CustRecord& teaser);
std::optional<Amount> teaser_points_of(const CustRecord& teaser);  // tenths
// The points an open teaser's lines are shown moved by; none once graded, when settlement
// has written the moved lines into the wager.
Amount shown_teaser_points(const CustRecord& teaser);
// The option byte for point type 1 to 3.
char teaser_points_option(int point_type);
// The marker of a teaser's points: the whole points, then "-" for a half point or a blank
// ("6 ", "6-", "7 ", "4 ", "4-", "5 "); two blanks for a point type that is none.
std::string_view teaser_marker(Sport sport, int point_type);
std::string_view teaser_marker(const CustRecord& teaser);

// The leg entries a wager carries. A parlay or teaser of sports other than baseball keeps
// its further teams in the 17-byte entries 1 to team count - 1 (five at most); a baseball
// parlay keeps every team in the 22-byte entries 1 to team count (four at most). Any other
// wager, and a team count beyond the entries, reads no entry past the record.
inline constexpr int kLegEntries = 5;
// A baseball parlay side's `leg_price` is its money line times ten or, when the money line
// is zero, its run line in tenths: a price of 9.0 or more either way is a money line.
bool is_money_line_price(Amount leg_price);
inline constexpr int kBaseballLegEntries = 4;
int further_leg_count(const CustRecord& wager);
int baseball_leg_count(const CustRecord& wager);

}  // namespace tb
