// The four smaller files: SCORFILE and CXTNFILE (rebuilt by every settlement run),
// PITCHERS (the baseball rosters) and SOUTLN (the transaction listing's work file).
#pragma once

#include <string>

#include "common/records/file_kind.h"
#include "common/records/record.h"

namespace tb {

// SCORFILE: 10 bytes, key 0..3 = sport + the game's odd team number.
using ScoreRecord = Record<10>;
namespace score {
inline constexpr std::size_t kKeyLength = 4;
inline constexpr TextField score_key{0, 4};
inline constexpr TextField sport_code{0, 1};
inline constexpr DigitsField team_no{1, 3};
inline constexpr TextField first_team_score{4, 3};   // kept as characters: "greater than 000"
inline constexpr TextField second_team_score{7, 3};
}  // namespace score
inline constexpr FileKind kScoreFileKind{"SCORFILE", ScoreRecord::kLength, score::kKeyLength, 2};

// CXTNFILE: 11 bytes, key 0..3 = account; the account's net result of the run.
using NetRecord = Record<11>;
namespace net {
inline constexpr std::size_t kKeyLength = 4;
inline constexpr TextField net_key{0, 4};
inline constexpr DigitsField net_acct_no{0, 4};
inline constexpr SignDigitsField net_result{4, 7};
inline constexpr std::string_view kLastKey = "9999";
}  // namespace net
inline constexpr FileKind kNetFileKind{"CXTNFILE", NetRecord::kLength, net::kKeyLength, 3};

// PITCHERS: 25 bytes, key 0..2 = pitcher number. Roster r owns numbers 15(r-1)+1 .. 15r.
using PitcherRecord = Record<25>;
namespace pitcher {
inline constexpr std::size_t kKeyLength = 3;
inline constexpr DigitsField pitcher_no{0, 3};
inline constexpr DigitsField roster_no{3, 2};
inline constexpr TextField pitcher_name{5, 10};
inline constexpr TextField team_name{15, 10};
inline constexpr int kPerRoster = 15;
constexpr int first_pitcher_of(int roster) { return kPerRoster * (roster - 1) + 1; }
constexpr int roster_of(int pitcher) { return (pitcher - 1) / kPerRoster + 1; }
}  // namespace pitcher
inline constexpr FileKind kPitcherFileKind{"PITCHERS", PitcherRecord::kLength, pitcher::kKeyLength, 4};

// SOUTLN: 37 bytes, sequential.
using ListingRecord = Record<37>;
namespace listing {
inline constexpr DigitsField entry_time{0, 4};
inline constexpr DigitsField acct_no{4, 4};
inline constexpr TextField acct_name{8, 10};
inline constexpr TextField wager_type{18, 3};
inline constexpr LastDigitSignedField stake{21, 6};
inline constexpr DigitsField team_no{27, 3};
inline constexpr TextField team_name{30, 7};
}  // namespace listing
inline constexpr FileKind kListingFileKind{"SOUTLN", ListingRecord::kLength, 0, 5};

}  // namespace tb
