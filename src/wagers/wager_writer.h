// The writing of a wager the operator confirmed, with the office and no terminal: the
// wager record and every stake or share it counts in its teams' records commit in one unit
// of work, or nothing does. The unit reads the account master again first (an account
// deleted at another terminal while its wager was typed gets nothing written or counted),
// finds the free sequence digit and writes the record at it, and reads every team record it
// adds to again, so that two terminals taking wagers on one game neither write the same key
// nor lose each other's stakes.
//
// A parlay, teaser or baseball parlay counts nothing while its legs are typed: its shares
// stay in hand (`SharesInHand`) until its record is written with them, so a wager abandoned,
// refused, killed or cut off between legs leaves every team record as it was. What a leg's
// warning compares is what is on file plus the shares in hand.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/records/clock.h"
#include "common/storage/indexed_file.h"

namespace tb::wagers {

// The journal's rows of wager entry: a wager written and each team it counted in (that row
// names the wager, "wager=" its key), then taken back when it is cancelled.
inline constexpr std::string_view kWagersProgram = "wagers";
inline constexpr std::string_view kWriteFunction = "write";
inline constexpr std::string_view kCancelFunction = "cancel";
inline constexpr std::string_view kWagerItem = "wager";

// The first free sequence digit 1 to 9 of an account's wagers on one team and date; 0 when
// the ninth is taken.
int free_wager_seq(CustFile& accounts, int acct_no, std::string_view sched_date, Sport sport, int team_no);

enum class WriteOutcome {
  kWritten,
  kWrittenTeamMissing,  // the wager is on file, a team record it counts in is not: not counted there
  kBetsPerTeamFull,     // nine wagers on the team already: nothing written
  kActionFull,          // a counter would pass its digits (a leg: or its team is not on file): nothing written
  kAccountGone,         // another terminal deleted the account meanwhile: nothing written or counted
};

// What a wager adds to one team record; false when a counter would pass its digits.
using AddToTeam = std::function<bool(LineRecord&)>;

// One team of a wager and what its stake or share adds to it.
struct TeamShare {
  Sport sport;
  int team_no;
  AddToTeam add;
};
using SharesInHand = std::vector<TeamShare>;

// `team` with every share in hand that counts in it added, as the wager in hand would leave
// it; false when one would pass a counter's digits.
bool add_shares_in_hand(LineRecord& team, const SharesInHand& in_hand);

class WagerWriter {
 public:
  // `who` is the clerk the journal names for the wagers written.
  WagerWriter(Office& office, LineFile& lines, CustFile& accounts, const Clock& clock, const Who& who, int acct_no,
              std::string_view sched_date);

  // The record (its key, entry time, result and status set here), every share and the
  // journal's row of the wager in one unit. A team not on file is not counted (kWrittenTeamMissing); a share that would pass
  // a counter's digits refuses the whole wager.
  WriteOutcome write(CustRecord& record, Sport sport, int team_no, const SharesInHand& shares);

  // Whether a confirmed leg's share can be counted on top of those in hand: the account and
  // the team on file, every counter within its digits. Nothing is written.
  WriteOutcome can_count(const SharesInHand& in_hand, const TeamShare& share);

 private:
  bool account_on_file();
  bool write_at_free_seq(CustRecord& record, Sport sport, int team_no);
  std::optional<LineRecord> team_on_file(Sport sport, int team_no);
  struct Counted {
    LineRecord before, after;
  };
  void note_written(const CustRecord& record, const std::vector<Counted>& counted);

  Office& office_;
  LineFile& lines_;
  CustFile& accounts_;
  const Clock& clock_;
  const Who& who_;
  int acct_no_;
  std::string sched_date_;
};

}  // namespace tb::wagers
