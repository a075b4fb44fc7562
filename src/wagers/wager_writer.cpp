/*
 * Puts a confirmed wager on file and counts it on its teams in one unit of work, whose function
 * returns true to keep its changes and false to drop them. The write checks the account and the
 * games first, then stores the wager record, then adds to each team record, and last notes the
 * journal rows a later cancel reads back. The trial count for a leg runs the same counting on
 * copies of the records and keeps nothing. The files and the clerk are held by reference, so they
 * must outlive the writer.
 */
#include "wagers/wager_writer.h"

#include "common/records/journal_fields.h"
#include "common/storage/journal.h"
#include "wagers/office_unit.h"
#include "wagers/scored_game.h"
#include "wagers/stake_counters.h"

namespace tb::wagers {
namespace {

// The sequence is a single digit of the wager's key.
constexpr int kMostWagersPerTeam = 9;

// The date is not compared, so the record passed must be of the wager's own date.
bool is_team(const WagerTeam& wagered, const LineRecord& team) {
  return wagered.sport == Sport::of(team.get(line::sport_code)) && wagered.team_no == team.get(line::team_no);
}

}  // namespace

int free_wager_seq(CustFile& accounts, int acct_no, std::string_view sched_date, Sport sport, int team_no) {
  CustRecord existing;
  // The lowest gap is taken: with 1 and 3 on file the answer is 2. A cancelled wager keeps its
  // record, and so its digit.
  for (int seq = 1; seq <= kMostWagersPerTeam; ++seq)
    if (!accounts.read(wager_key(acct_no, sched_date, sport, team_no, seq), existing).is_ok()) return seq;
  return 0;
}

// On false the team may already hold part of the additions, so the caller must discard it.
bool add_wager_in_hand(LineRecord& team, const WagerValue& in_hand) {
  for (const WagerTeam& wagered : in_hand.teams)
    if (is_team(wagered, team) && !add_wager_team(team, in_hand, wagered)) return false;
  return true;
}

WagerWriter::WagerWriter(Office& office, LineFile& lines, CustFile& accounts, const Clock& clock, const Who& who)
    : office_(office), lines_(lines), accounts_(accounts), clock_(clock), who_(who) {}

// An account deleted at another terminal took its wagers with it: a wager written for it now
// would stand alone, graded with no account to post to.
bool WagerWriter::account_on_file(int acct_no) {
  CustRecord master;
  return accounts_.read(master_key(acct_no), master).is_ok();
}

// The record written at the free digit taken; none when no digit is free (the write refused
// for its key says the same).
std::optional<CustRecord> WagerWriter::write_at_free_seq(const WagerValue& wager) {
  // The key is built on the first team alone, so the wager must have at least one, and a parlay
  // uses up a digit of its first team only.
  const WagerTeam& first = wager.teams.front();
  const int seq = free_wager_seq(accounts_, wager.acct_no, wager.sched_date, first.sport, first.team_no);
  if (seq == 0) return std::nullopt;
  CustRecord record = wager_record(wager, seq, read_digits(clock_.hhmm()));
  if (!accounts_.write(record).is_ok()) return std::nullopt;
  return record;
}

// One scored game is enough to refuse a wager of several teams.
bool WagerWriter::any_game_scored(const WagerValue& wager) {
  for (const WagerTeam& team : wager.teams)
    if (game_has_final_score(lines_, wager.sched_date, team.sport, team.team_no)) return true;
  return false;
}

std::optional<LineRecord> WagerWriter::team_on_file(std::string_view sched_date, const WagerTeam& team) {
  LineRecord record;
  if (!lines_.read(line_key(team.sport, sched_date, team.team_no), record).is_ok()) return std::nullopt;
  return record;
}

// The wager's row, every field it was written with, and a row for each team it counted in,
// naming the wager: what a cancel takes back.
void WagerWriter::note_written(const CustRecord& record, const std::vector<Counted>& counted) {
  const std::string_view key = record.get(cust::cust_key);
  // Compared with a record holding only the key, the fields that differ from an empty one are
  // listed; the key itself goes in the row's own key.
  CustRecord none;
  none.put_raw(cust::cust_key, key);
  Journal journal(office_, clock_, who_, kWagersProgram);
  // This row must come before the team rows: a cancel reads the journal from the newest row
  // backwards and stops here, so a team row noted earlier would never be taken back.
  journal.note(kWriteFunction, kCustFileKind, key, changed_fields(cust_fields(record), none.bytes(), record.bytes()));
  for (const Counted& team : counted) {
    // The wager item must stay first, since a cancel looks only at the first item to tell whose
    // row this is.
    ChangeItems items{change_item(kWagerItem, key)};
    for (std::string& field : changed_fields(line_fields(team.after), team.before.bytes(), team.after.bytes()))
      items.push_back(std::move(field));
    journal.note(kWriteFunction, kLineFileKind, team.after.get(line::line_key), items);
  }
}

Written WagerWriter::write(const WagerValue& wager) {
  Written written{WriteOutcome::kWritten};
  run_unit(office_, [&] {
    if (!account_on_file(wager.acct_no)) {
      written.outcome = WriteOutcome::kAccountGone;
      return false;
    }
    if (any_game_scored(wager)) {
      written.outcome = WriteOutcome::kGameScored;
      return false;
    }
    const std::optional<CustRecord> record = write_at_free_seq(wager);
    if (!record) {
      written.outcome = WriteOutcome::kBetsPerTeamFull;
      return false;
    }
    written.wager_seq = int(record->get(cust::wager_seq));
    std::vector<Counted> counted;
    for (const WagerTeam& wagered : wager.teams) {
      std::optional<LineRecord> team = team_on_file(wager.sched_date, wagered);
      // Copied before the counters change, because the journal needs both values and a cancel
      // subtracts their difference.
      const std::optional<LineRecord> before = team;
      if (team && !add_wager_team(*team, wager, wagered)) {
        // Replacing the whole result also sets the sequence digit back to 0, as the record written
        // above is dropped with the unit.
        written = {WriteOutcome::kActionFull};
        return false;
      }
      // A missing team does not stop the loop: the remaining teams are still counted, and the
      // outcome stays unless a later counter is full.
      if (!team || !lines_.rewrite(*team).is_ok()) written.outcome = WriteOutcome::kWrittenTeamMissing;
      else counted.push_back({*before, *team});
    }
    // Noted inside the unit, and only for teams really rewritten, so the journal never tells of a
    // count that was not made.
    note_written(*record, counted);
    return true;
  });
  return written;
}

// Here kWritten means only that the leg fits. The teams in hand are added before the leg, so a
// team already in hand is tested with both amounts together.
WriteOutcome WagerWriter::can_count(const WagerValue& in_hand, const WagerTeam& leg) {
  WriteOutcome outcome = WriteOutcome::kWritten;
  run_unit(office_, [&] {
    std::optional<LineRecord> team;
    if (!account_on_file(in_hand.acct_no)) outcome = WriteOutcome::kAccountGone;
    else if (game_has_final_score(lines_, in_hand.sched_date, leg.sport, leg.team_no))
      outcome = WriteOutcome::kGameScored;
    else if (!(team = team_on_file(in_hand.sched_date, leg)) || !add_wager_in_hand(*team, in_hand) ||
             !add_wager_team(*team, in_hand, leg))
      outcome = WriteOutcome::kActionFull;
    return false;  // nothing to keep: the leg stays in hand
  });
  return outcome;
}

}  // namespace tb::wagers
