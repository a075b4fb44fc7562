#include "settle/regrade.h"

#include <memory>

#include "common/program/unit_journal.h"
#include "common/records/journal_fields.h"
#include "common/records/purge_row.h"
#include "common/records/wager.h"
#include "common/storage/missing_control.h"
#include "common/storage/odds_table.h"
#include "common/storage/unit_of_work.h"
#include "settle/balance_posting.h"
#include "settle/grading_journal.h"
#include "settle/score_loading.h"
#include "settle/sport_totals.h"
#include "settle/wager_grading.h"
#include "settle/wager_payout.h"

namespace tb::settle {
namespace {

// What the journal says of the date: the gradings of its wagers, and whether a purge took them.
struct JournalFacts {
  DateGradings gradings;
  bool purged = false;
};

JournalFacts read_journal(Office& office, std::string_view date) {
  JournalFile rows(office);
  JournalRecord row;
  JournalFacts facts;
  while (rows.read_next(row).is_ok()) {
    // Dates compare as the keys sort, as the purge compared them.
    if (std::optional<std::string> through = purged_through(row); through && date <= *through) facts.purged = true;
    read_grading_row(row, date, facts.gradings);
  }
  return facts;
}

// A graded wager whose games stand otherwise now than when it was graded.
struct Candidate {
  CustRecord record;
  const std::vector<GradingEvent>* events;
  DebitCredit choice;
  Verdict verdict;  // of its grading
};

// The verdict of the wager's last grading (a posting tells none).
std::optional<Verdict> last_verdict(const std::vector<GradingEvent>& events) {
  for (auto e = events.rbegin(); e != events.rend(); ++e)
    if (e->verdict) return e->verdict;
  return std::nullopt;
}

bool games_changed(const CustRecord& wager, const RunBasis& basis, const GameBook& games) {
  for (const Game& game : games_of(wager))
    if (state_in(basis, game) != game_state(games, game)) return true;
  return false;
}

// The wager as its last grading stands on file, and graded on games that have changed since.
std::optional<Candidate> candidate(CustFile& accounts, const std::string& key, const std::vector<GradingEvent>& events,
                                   const DateGradings& gradings, const GameBook& games) {
  CustRecord record;
  if (events.empty() || !accounts.read(key, record).is_ok() || !is_graded(record)) return std::nullopt;
  const GradingEvent& last = events.back();
  std::optional<Verdict> verdict = last_verdict(events);
  auto run = gradings.runs.find(last.run);
  // A record that is not what the journal's last row of it left is not the journal's to regrade.
  if (!verdict || *verdict == Verdict::kNotGraded || run == gradings.runs.end() ||
      record.get(cust::wager_status)[0] != last.status_after || record.raw(cust::result_amount) != last.result_after)
    return std::nullopt;
  if (!games_changed(record, run->second, games)) return std::nullopt;
  return Candidate{record, &events, run->second.choice, *verdict};
}

// The wager as it was before it was graded: each change since its grading from open taken
// back, the newest first.
CustRecord before_grading(const CustRecord& record, const std::vector<GradingEvent>& events) {
  CustRecord open = record;
  const FieldTable fields = cust_fields(record);
  for (auto e = events.rbegin(); e != events.rend(); ++e) {
    open.put_raw(cust::wager_status, std::string(1, e->status_before));
    open.put_raw(cust::result_amount, e->result_before);
    for (const GradingEvent::Field& f : e->others)
      if (const NamedField* field = field_named(fields, f.name); field && field->length == f.before.size())
        open.put_raw(TextField{field->offset, field->length}, f.before);
  }
  return open;
}

// What a regrade posts to one account: the results taken back and those posted again.
struct AccountChange {
  Amount taken = 0, posted = 0;
};

class Regrader {
 public:
  Regrader(Platform& platform, LineFile& lines, CustFile& accounts, std::string_view date, const GameBook& games,
           const OddsTable& table, Regrade& result)
      : lines_(lines), accounts_(accounts), date_(date), games_(games), table_(table), result_(result),
        journal_(unit_journal(platform, "settle")) {}

  void regrade(const Candidate& c);
  // The run totals, the balances and the journal's rows; false when a balance would pass its field.
  bool post();

 private:
  GradingNotes& notes_for(DebitCredit choice);
  bool post_account(int acct_no, const AccountChange& change);

  LineFile& lines_;
  CustFile& accounts_;
  std::string date_;
  const GameBook& games_;
  const OddsTable& table_;
  Regrade& result_;
  Journal journal_;
  std::map<DebitCredit, std::unique_ptr<GradingNotes>> notes_;  // one games row for each choice regraded with
  SportTotals added_, taken_;
  std::map<int, AccountChange> changes_;
};

GradingNotes& Regrader::notes_for(DebitCredit choice) {
  std::unique_ptr<GradingNotes>& notes = notes_[choice];
  if (!notes)
    notes = std::make_unique<GradingNotes>(journal_, kRegradeFunction, date_, note_games(journal_, date_, choice, games_));
  return *notes;
}

// The grading taken back and done again: the shares of the run totals its old result added
// come off, the new result's go on, as the run that graded it added them (its choice).
void Regrader::regrade(const Candidate& c) {
  const CustRecord& now = c.record;
  const int acct_no = int(now.get(cust::acct_no));
  const bool layoff = is_layoff_account(acct_no);
  const GradedWager old{wager_kind(now), c.verdict, now};
  const Payout old_payout = payout_of(old);
  SportTotals taken, added;
  if (old_payout.counted && !layoff) add_shares(old, old_payout, c.choice, taken);
  GradedWager again = grade_wager(before_grading(now, *c.events), games_, table_);
  CustRecord after = again.wager;
  if (again.verdict != Verdict::kNotGraded) {
    Amount this_run = 0;
    if (!finish_graded_wager(again, c.choice, added, this_run)) return result_.beyond_fields.push_back(acct_no);
    after = again.wager;
    if (now.get(cust::wager_status)[0] == cust::kPosted) after.put_raw(cust::wager_status, std::string(1, cust::kPosted));
  }
  for (Sport sport : kSports)
    for (int k = 1; k <= int(line::kRunTotals); ++k) {
      const auto total = static_cast<line::RunTotal>(k);
      taken_.add(sport, total, taken.get(sport, total));
      added_.add(sport, total, added.get(sport, total));
    }
  if (after != now) accounts_.rewrite(after).not_tested();  // read in this unit: it is there
  notes_for(c.choice).add(now, after, again.verdict);
  if (now.get(cust::wager_status)[0] == cust::kPosted) {
    const Amount sign = layoff ? -1 : 1;
    changes_[acct_no].taken += sign * now.get(cust::result_amount);
    if (after.get(cust::wager_status)[0] == cust::kPosted) changes_[acct_no].posted += sign * after.get(cust::result_amount);
  }
  if (after.raw(cust::wager_status) == now.raw(cust::wager_status) && after.raw(cust::result_amount) == now.raw(cust::result_amount))
    return;
  result_.changed.push_back({std::string(now.get(cust::cust_key)), now.get(cust::wager_status)[0],
                             after.get(cust::wager_status)[0], now.get(cust::result_amount),
                             after.get(cust::result_amount)});
  result_.account_net.emplace(acct_no, 0);  // the account's net change is listed with its wagers
}

// The account's results taken back and posted again, as the run posted them: the balance
// whole or not at all, the year-to-date amount in its four digits, and the last activity
// when it is the date's.
bool Regrader::post_account(int acct_no, const AccountChange& change) {
  CustRecord master;
  if (!accounts_.read(master_key(acct_no), master).is_ok()) return true;  // no master: the run posted nothing either
  const Amount net = change.posted - change.taken;
  const Amount balance = master.get(cust::balance) + net;
  if (!fits_in_digits(balance, cust::kBalanceDigits)) return false;
  const CustRecord before = master;
  master.set(cust::balance, balance);
  master.set(cust::ytd_amount, ytd_after(ytd_after(master.get(cust::ytd_amount), -change.taken), change.posted));
  if (master.get(cust::as_of_date) == date_) master.set(cust::last_activity, master.get(cust::last_activity) + net);
  accounts_.rewrite(master).not_tested();
  journal_.note(kRegradeFunction, kCustFileKind, master.get(cust::cust_key),
                changed_fields(cust_fields(master), before.bytes(), master.bytes()));
  if (result_.account_net.contains(acct_no)) result_.account_net[acct_no] = net;
  return true;
}

bool Regrader::post() {
  SportTotals change;
  for (Sport sport : kSports)
    for (int k = 1; k <= int(line::kRunTotals); ++k) {
      const auto total = static_cast<line::RunTotal>(k);
      change.add(sport, total, added_.get(sport, total) - taken_.get(sport, total));
    }
  if (auto missing = post_sport_totals(lines_, change, journal_, kRegradeFunction)) {
    result_.missing_control = *missing;
    return false;
  }
  for (const auto& [acct_no, account] : changes_)
    if (!post_account(acct_no, account)) result_.beyond_fields.push_back(acct_no);
  for (auto& [choice, notes] : notes_) notes->finish();
  return result_.beyond_fields.empty();
}

}  // namespace

Regrade regrade_date(Platform& platform, LineFile& lines, CustFile& accounts, std::string_view date) {
  Regrade result;
  UnitOfWork unit(platform.office);
  const JournalFacts facts = read_journal(platform.office, date);
  if (facts.purged) {
    result.purged = true;
    return result;
  }
  if (std::optional<std::string> missing = missing_control(lines, kSports)) {
    result.missing_control = *missing;
    return result;
  }
  ScoreFile scores(platform.office);
  rebuild_score_file(lines, scores, date);
  const GameBook games = load_game_book(scores, lines, date);
  std::vector<Candidate> candidates;
  for (const auto& [key, events] : facts.gradings.wagers)
    if (std::optional<Candidate> c = candidate(accounts, key, events, facts.gradings, games)) candidates.push_back(*c);
  if (candidates.empty()) return result;  // nothing corrected: nothing written
  const OddsTable table = load_odds_table(lines);
  Regrader regrader(platform, lines, accounts, date, games, table, result);
  for (const Candidate& c : candidates) regrader.regrade(c);
  if (!result.beyond_fields.empty() || !regrader.post()) {
    result.changed.clear();
    result.account_net.clear();
    return result;  // the unit taken back whole
  }
  unit.commit();
  return result;
}

}  // namespace tb::settle
