#include "wagers/wager_writing.h"

#include "wagers/office_unit.h"

namespace tb::wagers {
namespace {

constexpr int kMostWagersPerTeam = 9;

// The fields every wager gets as it is written: the clock's hours and minutes, and the
// status that says whether it is to be graded.
void finish_record(EntrySession& session, CustRecord& record) {
  record.set(cust::entry_time, read_digits(session.platform.clock.hhmm()));
  record.set(cust::result_amount, 0);
  bool zero_stake = record.get(cust::stake) == 0;
  record.put_raw(cust::wager_status, std::string(1, zero_stake ? cust::kZeroStake : cust::kOpen));
}

// The account master read again inside the unit. An account deleted at another terminal
// took its wagers with it: a wager written for it now would stand alone, graded with no
// account to post to.
bool account_on_file(EntrySession& session) {
  CustRecord master;
  return session.accounts.read(master_key(session.acct_no), master).is_ok();
}

// Inside a unit: the free digit taken and the record written. False when none is free
// (the write refused for its key says the same): the wager is then not taken.
bool write_at_free_seq(EntrySession& session, CustRecord& record, Sport sport, int team_no) {
  int seq = free_wager_seq(session.accounts, session.acct_no, session.sched_date, sport, team_no);
  if (seq == 0) return false;
  record.put_raw(cust::cust_key, wager_key(session.acct_no, session.sched_date, sport, team_no, seq));
  finish_record(session, record);
  return session.accounts.write(record).is_ok();
}

// Inside a unit: the account read again, then the record written at the free digit.
WriteOutcome write_record(EntrySession& session, CustRecord& record, Sport sport, int team_no) {
  if (!account_on_file(session)) return WriteOutcome::kAccountGone;
  return write_at_free_seq(session, record, sport, team_no) ? WriteOutcome::kWritten : WriteOutcome::kBetsPerTeamFull;
}

enum class TeamAdd { kAdded, kMissing, kFull };

TeamAdd add_to_team(EntrySession& session, Sport sport, int team_no, const AddToTeam& add) {
  LineRecord team;
  if (!session.lines.read(line_key(sport, session.sched_date, team_no), team).is_ok()) return TeamAdd::kMissing;
  if (!add(team)) return TeamAdd::kFull;
  return session.lines.rewrite(team).is_ok() ? TeamAdd::kAdded : TeamAdd::kMissing;
}

// A team gone from the file meanwhile holds no share to take back. A share taken back leaves
// each counter at what the other stakes on file make it, which fitted when they were added.
void take_back_each(EntrySession& session, const std::vector<TeamShare>& take_back) {
  for (const TeamShare& share : take_back) (void)add_to_team(session, share.sport, share.team_no, share.add);
}

}  // namespace

int free_wager_seq(CustFile& accounts, int acct_no, std::string_view sched_date, Sport sport, int team_no) {
  CustRecord existing;
  for (int seq = 1; seq <= kMostWagersPerTeam; ++seq)
    if (!accounts.read(wager_key(acct_no, sched_date, sport, team_no, seq), existing).is_ok()) return seq;
  return 0;
}

WriteOutcome write_wager(EntrySession& session, CustRecord& record, Sport sport, int team_no,
                         const AddToTeam& add) {
  WriteOutcome outcome = WriteOutcome::kWritten;
  run_unit(session, [&] {
    outcome = write_record(session, record, sport, team_no);
    if (outcome != WriteOutcome::kWritten) return false;
    switch (add_to_team(session, sport, team_no, add)) {
      case TeamAdd::kAdded: outcome = WriteOutcome::kWritten; return true;
      case TeamAdd::kMissing: outcome = WriteOutcome::kWrittenTeamMissing; return true;
      case TeamAdd::kFull: break;
    }
    outcome = WriteOutcome::kActionFull;
    return false;
  });
  return outcome;
}

WriteOutcome add_leg_share(EntrySession& session, Sport sport, int team_no, const AddToTeam& add) {
  WriteOutcome outcome = WriteOutcome::kWritten;
  run_unit(session, [&] {
    if (!account_on_file(session)) outcome = WriteOutcome::kAccountGone;
    else if (add_to_team(session, sport, team_no, add) != TeamAdd::kAdded) outcome = WriteOutcome::kActionFull;
    return outcome == WriteOutcome::kWritten;
  });
  return outcome;
}

WriteOutcome write_multi_team_wager(EntrySession& session, CustRecord& record, Sport sport, int team_no,
                                    const std::vector<TeamShare>& take_back) {
  WriteOutcome outcome = WriteOutcome::kWritten;
  run_unit(session, [&] {
    outcome = write_record(session, record, sport, team_no);
    if (outcome != WriteOutcome::kWritten) take_back_each(session, take_back);
    return true;
  });
  return outcome;
}

void take_back_shares(EntrySession& session, const std::vector<TeamShare>& take_back) {
  run_unit(session, [&] {
    take_back_each(session, take_back);
    return true;
  });
}

WriteOutcome write_round_robin_parlay(EntrySession& session, CustRecord& record, Sport sport, int team_no,
                                      const std::vector<TeamShare>& shares) {
  WriteOutcome outcome = WriteOutcome::kWritten;
  run_unit(session, [&] {
    outcome = write_record(session, record, sport, team_no);
    if (outcome != WriteOutcome::kWritten) return false;
    for (const TeamShare& share : shares) {
      if (add_to_team(session, share.sport, share.team_no, share.add) == TeamAdd::kFull) {
        outcome = WriteOutcome::kActionFull;
        return false;
      }
    }
    outcome = WriteOutcome::kWritten;
    return true;
  });
  return outcome;
}

}  // namespace tb::wagers
