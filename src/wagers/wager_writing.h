// Writing what the operator confirmed: each a unit of work of its own. The free sequence
// digit is found and the wager record written in the same unit, and every team record the
// wager adds to is read again inside it, so that two terminals taking wagers on one game
// neither write the same key nor lose each other's stakes. Each unit reads the account
// master again first: an account deleted at another terminal while its wager was typed
// gets nothing written or counted.
#pragma once

#include <functional>
#include <vector>

#include "wagers/entry_session.h"
#include "wagers/stake_counters.h"

namespace tb::wagers {

// The first free sequence digit 1 to 9 of an account's wagers on one team and date; 0 when
// the ninth is taken.
int free_wager_seq(CustFile& accounts, int acct_no, std::string_view sched_date, Sport sport, int team_no);

enum class WriteOutcome {
  kWritten,
  kWrittenTeamMissing,  // the wager is on file, its team record is not: no counters, no warning
  kBetsPerTeamFull,     // nine wagers on the team already: nothing written
  kActionFull,          // a counter would pass its digits: nothing written
  kAccountGone,         // another terminal deleted the account meanwhile: nothing written or counted
};

// What a wager adds to one team record; false when a counter would pass its digits.
using AddToTeam = std::function<bool(LineRecord&)>;

// The wager record (its entry time and status set here, its sequence digit taken now) and
// what it adds to its team, in one unit. `record` receives the key written.
WriteOutcome write_wager(EntrySession& session, CustRecord& record, Sport sport, int team_no,
                         const AddToTeam& add);

// A parlay's or teaser's share added to one team when its leg is confirmed: kWritten, or
// kActionFull when the team is not on file or the share would pass a counter's digits
// (nothing changed then), or kAccountGone.
WriteOutcome add_leg_share(EntrySession& session, Sport sport, int team_no, const AddToTeam& add);

// One team of a parlay and what its share adds to it (or, with the share negated, takes
// back from it).
struct TeamShare {
  Sport sport;
  int team_no;
  AddToTeam add;
};

// A parlay or teaser record written after its last leg; its shares are already counted.
// When it cannot be written (no digit free, the account gone), the same unit takes every
// share back (`take_back`, each team read again), so the counters hold only stakes on file.
WriteOutcome write_multi_team_wager(EntrySession& session, CustRecord& record, Sport sport, int team_no,
                                    const std::vector<TeamShare>& take_back);

// The shares of a parlay abandoned before its record was written, taken back in one unit.
void take_back_shares(EntrySession& session, const std::vector<TeamShare>& take_back);
// A round robin's parlay: the record and the shares of all its games, in one unit.
WriteOutcome write_round_robin_parlay(EntrySession& session, CustRecord& record, Sport sport, int team_no,
                                      const std::vector<TeamShare>& shares);

}  // namespace tb::wagers
