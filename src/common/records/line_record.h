// LINEFILE, the schedule file: 222-byte records keyed by bytes 0..9 (`line_key`).
// Two kinds share the key: a team line record (date and team not zero) and a sport
// control record (sport digit + nine "0"). Baseball team records replace the middle of
// the layout with money lines, run line, totals and prices.
#pragma once

#include <string>
#include <string_view>

#include "common/records/file_kind.h"
#include "common/records/record.h"
#include "common/records/sport.h"

namespace tb {

using LineRecord = Record<222>;

namespace line {

inline constexpr std::size_t kKeyLength = 10;

// Key, both kinds.
inline constexpr TextField line_key{0, 10};
inline constexpr TextField sport_code{0, 1};
inline constexpr TextField sched_date{1, 6};
inline constexpr DigitsField team_no{7, 3};

// Team line record, sports 1 to 5 and 7.
inline constexpr TextField team_name{10, 10};
inline constexpr std::size_t kLineSlots = 8;
inline constexpr std::size_t kTotalSlots = 4;  // over in slots 1..4, under in 5..8
constexpr std::size_t line_slot_offset(int k) { return 20 + 20 * (k - 1); }
constexpr SignDigitsField slot_line(int k) { return {line_slot_offset(k) + 0, 4}; }
constexpr LastDigitSignedField slot_line_action(int k) { return {line_slot_offset(k) + 4, 6}; }
constexpr DigitsField slot_total(int k) { return {line_slot_offset(k) + 10, 4}; }
constexpr LastDigitSignedField slot_total_action(int k) { return {line_slot_offset(k) + 14, 6}; }
inline constexpr DigitsField cur_line_slot{180, 1};
inline constexpr DigitsField cur_total_slot{181, 1};
inline constexpr DigitsField line_slots_used{182, 1};
inline constexpr DigitsField total_slots_used{183, 1};
inline constexpr DigitsField final_score{184, 3};
inline constexpr LastDigitSignedField straight_handle{197, 7};
inline constexpr LastDigitSignedField total_handle{204, 6};
inline constexpr LastDigitSignedField parlay_handle{210, 6};
inline constexpr LastDigitSignedField teaser_handle{216, 6};

// Placeholders of a slot with nothing posted.
inline constexpr std::string_view kNoLine = "+888";
inline constexpr std::string_view kNoTotal = "8888";

// Team line record, baseball (sport 6).
inline constexpr std::size_t kMoneyLineSlots = 6;
constexpr std::size_t ml_slot_offset(int k) { return 20 + 10 * (k - 1); }
constexpr SignDigitsField ml_price(int k) { return {ml_slot_offset(k) + 0, 4}; }
constexpr LastDigitSignedField ml_action(int k) { return {ml_slot_offset(k) + 4, 6}; }
inline constexpr SignDigitsField run_line{80, 3};
inline constexpr std::size_t kBaseballTotalSlots = 5;
constexpr std::size_t bb_total_slot_offset(int k) { return 83 + 15 * (k - 1); }
constexpr DigitsField bb_total(int k) { return {bb_total_slot_offset(k) + 0, 3}; }
constexpr LastDigitSignedField bb_over_action(int k) { return {bb_total_slot_offset(k) + 3, 6}; }
constexpr LastDigitSignedField bb_under_action(int k) { return {bb_total_slot_offset(k) + 9, 6}; }
inline constexpr std::size_t kTotalPrices = 5;
constexpr std::size_t total_price_offset(int k) { return 158 + 5 * (k - 1); }
constexpr SignDigitsField total_price(int k) { return {total_price_offset(k) + 0, 4}; }
constexpr DigitsField total_price_side(int k) { return {total_price_offset(k) + 4, 1}; }  // 1 over, 2 under
inline constexpr DigitsField cur_ml_slot{183, 1};
inline constexpr DigitsField ml_slots_used{184, 1};
inline constexpr DigitsField cur_bb_total_slot{185, 1};
inline constexpr DigitsField bb_total_slots_used{186, 1};
inline constexpr DigitsField cur_total_price{187, 1};
inline constexpr DigitsField baseball_score{189, 2};
inline constexpr DigitsField pitcher_no{219, 3};

// Sport control record ("1000000000" .. "7000000000").
struct OddsField {  // the bettor lays LAY (tenths) to take TK
  DigitsField lay, take;
};
constexpr OddsField odds_at(std::size_t offset) { return {{offset, 3}, {offset + 3, 2}}; }
inline constexpr OddsField straight_odds = odds_at(10);
inline constexpr DigitsField baseball_line{13, 2};  // baseball record only: cents "10", "15", "20"
inline constexpr OddsField total_odds = odds_at(15);
constexpr OddsField parlay_odds(int teams) { return odds_at(20 + 5 * (teams - 2)); }  // 2..5 teams
constexpr OddsField teaser_odds(int point_type, int teams) {  // point type 1..3, teams 2..6
  return odds_at(40 + 25 * (point_type - 1) + 5 * (teams - 2));
}
inline constexpr DigitsField straight_imbalance{115, 6};
inline constexpr DigitsField total_imbalance{121, 6};
inline constexpr std::size_t kRunTotals = 8;
constexpr LastDigitSignedField run_totals(int k) { return {127 + 9 * (std::size_t(k) - 1), 9}; }
inline constexpr TextField hockey_line_style{199, 1};  // "7000000000" only: "1" Split, "2" Canadian
inline constexpr TextField collect_on_ties{200, 4};
inline constexpr TextField collect_straight{200, 1};
inline constexpr TextField collect_total{201, 1};
inline constexpr TextField collect_parlay{202, 1};
inline constexpr TextField collect_teaser{203, 1};

// Run totals by number: wagered and result per wager kind.
enum RunTotal : int {
  kStraightWagered = 1, kStraightResult, kTotalWagered, kTotalResult,
  kParlayWagered, kParlayResult, kTeaserWagered, kTeaserResult,
};

}  // namespace line

inline constexpr FileKind kLineFileKind{"LINEFILE", LineRecord::kLength, line::kKeyLength, 0};

std::string line_key(Sport sport, std::string_view sched_date, int team_no);
std::string control_key(Sport sport);
bool is_control_record(const LineRecord& record);
// An empty team record of a schedule: placeholders in every slot, counters and handles zero.
LineRecord new_team_record(Sport sport, std::string_view sched_date, int team_no, std::string_view name);

}  // namespace tb
