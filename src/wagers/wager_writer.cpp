#include "wagers/wager_writer.h"

#include "common/records/journal_fields.h"
#include "common/records/wager.h"
#include "common/storage/journal.h"
#include "wagers/office_unit.h"

namespace tb::wagers {
namespace {

constexpr int kMostWagersPerTeam = 9;

bool counts_in(const TeamShare& share, const LineRecord& team) {
  return share.sport == Sport::of(team.get(line::sport_code)) && share.team_no == team.get(line::team_no);
}

}  // namespace

int free_wager_seq(CustFile& accounts, int acct_no, std::string_view sched_date, Sport sport, int team_no) {
  CustRecord existing;
  for (int seq = 1; seq <= kMostWagersPerTeam; ++seq)
    if (!accounts.read(wager_key(acct_no, sched_date, sport, team_no, seq), existing).is_ok()) return seq;
  return 0;
}

bool add_shares_in_hand(LineRecord& team, const SharesInHand& in_hand) {
  for (const TeamShare& share : in_hand)
    if (counts_in(share, team) && !share.add(team)) return false;
  return true;
}

WagerWriter::WagerWriter(Office& office, LineFile& lines, CustFile& accounts, const Clock& clock, const Who& who,
                         int acct_no, std::string_view sched_date)
    : office_(office),
      lines_(lines),
      accounts_(accounts),
      clock_(clock),
      who_(who),
      acct_no_(acct_no),
      sched_date_(sched_date) {}

// An account deleted at another terminal took its wagers with it: a wager written for it now
// would stand alone, graded with no account to post to.
bool WagerWriter::account_on_file() {
  CustRecord master;
  return accounts_.read(master_key(acct_no_), master).is_ok();
}

// The free digit taken and the record written with the fields every wager gets as it is
// written: the clock's hours and minutes, no result yet, and the status that says whether it
// is to be graded. False when no digit is free (the write refused for its key says the same).
bool WagerWriter::write_at_free_seq(CustRecord& record, Sport sport, int team_no) {
  const int seq = free_wager_seq(accounts_, acct_no_, sched_date_, sport, team_no);
  if (seq == 0) return false;
  record.put_raw(cust::cust_key, wager_key(acct_no_, sched_date_, sport, team_no, seq));
  record.set(cust::entry_time, read_digits(clock_.hhmm()));
  record.set(cust::result_amount, 0);
  record.put_raw(cust::wager_status, std::string(1, status_for_stake(record.get(cust::stake))));
  return accounts_.write(record).is_ok();
}

std::optional<LineRecord> WagerWriter::team_on_file(Sport sport, int team_no) {
  LineRecord team;
  if (!lines_.read(line_key(sport, sched_date_, team_no), team).is_ok()) return std::nullopt;
  return team;
}

// The wager's row, every field it was written with, and a row for each team it counted in,
// naming the wager: what a cancel takes back.
void WagerWriter::note_written(const CustRecord& record, const std::vector<Counted>& counted) {
  const std::string_view key = record.get(cust::cust_key);
  CustRecord none;
  none.put_raw(cust::cust_key, key);
  Journal journal(office_, clock_, who_, kWagersProgram);
  journal.note(kWriteFunction, kCustFileKind, key, changed_fields(cust_fields(record), none.bytes(), record.bytes()));
  for (const Counted& team : counted) {
    ChangeItems items{change_item(kWagerItem, key)};
    for (std::string& field : changed_fields(line_fields(team.after), team.before.bytes(), team.after.bytes()))
      items.push_back(std::move(field));
    journal.note(kWriteFunction, kLineFileKind, team.after.get(line::line_key), items);
  }
}

WriteOutcome WagerWriter::write(CustRecord& record, Sport sport, int team_no, const SharesInHand& shares) {
  WriteOutcome outcome = WriteOutcome::kWritten;
  run_unit(office_, [&] {
    if (!account_on_file()) outcome = WriteOutcome::kAccountGone;
    else if (!write_at_free_seq(record, sport, team_no)) outcome = WriteOutcome::kBetsPerTeamFull;
    if (outcome != WriteOutcome::kWritten) return false;
    std::vector<Counted> counted;
    for (const TeamShare& share : shares) {
      std::optional<LineRecord> team = team_on_file(share.sport, share.team_no);
      const std::optional<LineRecord> before = team;
      if (team && !share.add(*team)) {
        outcome = WriteOutcome::kActionFull;
        return false;
      }
      if (!team || !lines_.rewrite(*team).is_ok()) outcome = WriteOutcome::kWrittenTeamMissing;
      else counted.push_back({*before, *team});
    }
    note_written(record, counted);
    return true;
  });
  return outcome;
}

WriteOutcome WagerWriter::can_count(const SharesInHand& in_hand, const TeamShare& share) {
  WriteOutcome outcome = WriteOutcome::kWritten;
  run_unit(office_, [&] {
    std::optional<LineRecord> team;
    if (!account_on_file()) outcome = WriteOutcome::kAccountGone;
    else if (!(team = team_on_file(share.sport, share.team_no)) || !add_shares_in_hand(*team, in_hand) ||
             !share.add(*team))
      outcome = WriteOutcome::kActionFull;
    return false;  // nothing to keep: the share stays in hand
  });
  return outcome;
}

}  // namespace tb::wagers
