// CUSTFILE, accounts and wagers: 153-byte records keyed by bytes 0..14 (`cust_key`).
// In key order an account's master (account + eleven "0") comes before its wagers, by
// date, sport, team and sequence. The anchor record "000000000000001" precedes them all.
#pragma once

#include <string>
#include <string_view>

#include "common/records/file_kind.h"
#include "common/records/record.h"
#include "common/records/sport.h"

namespace tb {

using CustRecord = Record<153>;

namespace cust {

inline constexpr std::size_t kKeyLength = 15;
inline constexpr std::string_view kAnchorKey = "000000000000001";
// Typed as an account number, ends every account prompt.
inline constexpr int kEndOfAccounts = 9999;

// Key.
inline constexpr TextField cust_key{0, 15};
inline constexpr DigitsField acct_no{0, 4};
inline constexpr TextField wager_date{4, 6};
inline constexpr TextField sport_code{10, 1};
inline constexpr DigitsField team_no{11, 3};
inline constexpr DigitsField wager_seq{14, 1};

// Account master.
inline constexpr LastDigitSignedField ytd_amount{15, 4};
inline constexpr TextField acct_name{19, 10};
inline constexpr SignDigitsField balance{29, 7};
inline constexpr TextField as_of_date{36, 6};
inline constexpr SignDigitsField last_activity{42, 7};
// The digits the money of a master holds; no amount beyond them is ever stored.
inline constexpr int kBalanceDigits = 6;
inline constexpr int kYtdDigits = 4;

// Wager record, every kind.
inline constexpr TextField wager_team_name{15, 7};
inline constexpr TextField wager_type{22, 3};
inline constexpr DigitsField team_count{25, 1};
inline constexpr TextField side_choice{26, 1};  // "0" side, "1" over, "2" under
inline constexpr LastDigitSignedField stake{27, 6};
inline constexpr DigitsField entry_time{33, 4};
inline constexpr TextField sched_date_text{37, 8};
inline constexpr SignDigitsField result_amount{143, 7};
inline constexpr int kResultDigits = 6;  // no won/lost amount beyond them is ever stored
inline constexpr TextField wager_status{150, 1};

// Wager statuses.
inline constexpr char kOpen = '0';
inline constexpr char kZeroStake = '5';
inline constexpr char kGraded = '8';
inline constexpr char kPosted = '9';
inline constexpr char kCancelled = 'C';  // taken back before it was graded

// Straight and total wagers, parlays and teasers (first team), sports 1 to 5 and 7.
inline constexpr SignDigitsField wager_line{130, 4};
inline constexpr DigitsField wager_total{134, 4};
inline constexpr DigitsField lay_odds{138, 3};
inline constexpr DigitsField take_odds{141, 2};

// Further teams of a parlay or teaser: leg entry j (1 for the second team), 1..5.
constexpr std::size_t leg_offset(int j) { return 45 + 17 * (j - 1); }
constexpr TextField leg_sport(int j) { return {leg_offset(j) + 0, 1}; }
constexpr DigitsField leg_team_no(int j) { return {leg_offset(j) + 1, 3}; }
constexpr TextField leg_team_name(int j) { return {leg_offset(j) + 4, 7}; }
constexpr TextField leg_side_choice(int j) { return {leg_offset(j) + 11, 1}; }
constexpr SignDigitsField leg_line(int j) { return {leg_offset(j) + 12, 5}; }
inline constexpr TextField teaser_points_option{56, 1};  // leg entry 1, offset 11

// Baseball straight and total wagers.
inline constexpr DigitsField even_pitcher{58, 3};
inline constexpr DigitsField odd_pitcher{61, 3};
inline constexpr SignDigitsField ml_price{133, 4};
inline constexpr LastDigitSignedField bb_line{137, 3};
inline constexpr LastDigitSignedField bb_total_price{140, 3};

// Baseball parlays: every team, the first included, in leg entry j = 1..4.
constexpr std::size_t bb_leg_offset(int j) { return 45 + 22 * (j - 1); }
constexpr TextField bb_leg_sport(int j) { return {bb_leg_offset(j) + 0, 1}; }
constexpr DigitsField bb_leg_team_no(int j) { return {bb_leg_offset(j) + 1, 3}; }
constexpr TextField bb_leg_team_name(int j) { return {bb_leg_offset(j) + 4, 4}; }
constexpr TextField bb_leg_side_choice(int j) { return {bb_leg_offset(j) + 8, 1}; }  // "9": no action
constexpr LastDigitSignedField bb_leg_price(int j) { return {bb_leg_offset(j) + 9, 4}; }
constexpr DigitsField bb_leg_even_pitcher(int j) { return {bb_leg_offset(j) + 13, 3}; }
constexpr DigitsField bb_leg_odd_pitcher(int j) { return {bb_leg_offset(j) + 16, 3}; }
constexpr LastDigitSignedField bb_leg_total_price(int j) { return {bb_leg_offset(j) + 19, 3}; }
inline constexpr TextField bb_parlay_tail{133, 7};  // "+000", "00", "0"

}  // namespace cust

inline constexpr FileKind kCustFileKind{"CUSTFILE", CustRecord::kLength, cust::kKeyLength, 1};

// Accounts 0101 to 0110 lay off the office's own risk: no parlays or teasers, and their
// results count with the opposite sign in settlement and in the action report.
inline constexpr int kFirstLayoffAccount = 101;
inline constexpr int kLastLayoffAccount = 110;
constexpr bool is_layoff_account(int acct_no) {
  return acct_no >= kFirstLayoffAccount && acct_no <= kLastLayoffAccount;
}

std::string master_key(int acct_no);
std::string wager_key(int acct_no, std::string_view wager_date, Sport sport, int team_no, int wager_seq);
bool is_master(const CustRecord& record);
bool is_anchor(const CustRecord& record);
CustRecord anchor_record();
// A new master as account add writes it: spaces after the named fields.
CustRecord new_master(int acct_no, std::string_view name, Amount balance, Amount ytd,
                      std::string_view as_of_date);

// What every wager record carries, whatever its kind.
struct NewWager {
  int acct_no;
  std::string_view wager_date;  // the schedule date YYMMDD
  Sport sport;                  // of the (first) team
  int team_no;
  int wager_seq;                // 1 to 9
  std::string_view team_name;   // the (first) team's name: its first 7 characters are kept
  std::string_view wager_type;  // "STR", "TOT", "PAR", "TEA", "SAC", ...
  Amount stake;
  Amount entry_time;            // HHMM
};
// A wager record as it is written before its kind's fields are filled in: the key and the
// fields above, team count "0", side "0", the date as YY/MM/DD, result "+000000", status "0"
// (open); every byte that no field of the kind names is a space.
CustRecord new_wager_record(const NewWager& wager);

}  // namespace tb
