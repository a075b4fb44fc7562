// The writing of a wager the operator confirmed, with the office and no terminal: the
// wager record and every stake or share it counts in its teams' records commit in one unit
// of work, or nothing does. The unit reads the account master again first (an account
// deleted at another terminal while its wager was typed gets nothing written or counted),
// finds the free sequence digit and writes the record at it, and reads every team record it
// adds to again, so that two terminals taking wagers on one game neither write the same key
// nor lose each other's stakes. It refuses the whole wager when the game of any of its teams
// has its final score on file (entered at another terminal while the wager was typed, or
// by a caller that asked no one): settlement would pay a result already known.
//
// A parlay, teaser or baseball parlay counts nothing while its legs are typed: the teams
// confirmed so far stay in hand in its value until its record is written with them, so a
// wager abandoned, refused, killed or cut off between legs leaves every team record as it
// was. What a leg's warning compares is what is on file plus the teams in hand.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/records/clock.h"
#include "common/records/journal_record.h"
#include "common/records/wager_value.h"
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
  kGameScored,          // a team's game has its final score on file: nothing written or counted
};

struct Written {
  WriteOutcome outcome;
  int wager_seq = 0;  // the digit its record was written at; 0 when none was
};

// `team` with what every team of the wager in hand that is this team adds to it, as the
// wager would leave it; false when one would pass a counter's digits.
bool add_wager_in_hand(LineRecord& team, const WagerValue& in_hand);

class WagerWriter {
 public:
  // `who` is the clerk the journal names for the wagers written.
  WagerWriter(Office& office, LineFile& lines, CustFile& accounts, const Clock& clock, const Who& who);

  // The record at the first free digit, stamped with the clock's hours and minutes, what
  // each of its teams counts, and the journal's rows of both, in one unit. A team not on
  // file is not counted (kWrittenTeamMissing); one that would pass a counter's digits
  // refuses the whole wager.
  Written write(const WagerValue& wager);

  // Whether a confirmed leg can be counted on top of the teams in hand: the account and the
  // team on file, its game not scored, every counter within its digits. Nothing is written.
  WriteOutcome can_count(const WagerValue& in_hand, const WagerTeam& leg);

 private:
  bool account_on_file(int acct_no);
  bool any_game_scored(const WagerValue& wager);
  std::optional<CustRecord> write_at_free_seq(const WagerValue& wager);
  std::optional<LineRecord> team_on_file(std::string_view sched_date, const WagerTeam& team);
  struct Counted {
    LineRecord before, after;
  };
  void note_written(const CustRecord& record, const std::vector<Counted>& counted);

  Office& office_;
  LineFile& lines_;
  CustFile& accounts_;
  const Clock& clock_;
  const Who& who_;
};

}  // namespace tb::wagers
