/*
 * Writes a run's gradings into the journal as text items and reads such rows back. GradingNotes
 * collects the wagers of each account through add; post writes them with the changes of the
 * account's master, and finish writes the accounts that were not posted. In the other direction
 * read_grading_row takes one row at a time and builds up DateGradings, so rows must come in
 * journal order. Both directions rely on the same item names and character positions, and a change
 * to one side must be made in the other.
 */
#include "settle/grading_journal.h"

#include "common/records/journal_fields.h"
#include "common/records/team_pairing.h"
#include "common/records/wager.h"

namespace tb::settle {
namespace {

constexpr std::string_view kGame = "game", kChoice = "choice", kDate = "date", kRun = "run", kWager = "wager";
constexpr std::string_view kPosted = "posted";
constexpr std::size_t kSuffix = 5;  // a wager's key after its account and date

// Built once, and used only to get the master's list of fields from cust_fields.
const CustRecord& master_record() {
  static const CustRecord master = new_master(1, "", 0, 0, "");
  return master;
}

struct VerdictName {
  Verdict verdict;
  std::string_view name;
};
// These names are stored in the journal and looked up again on reading. After a renaming, rows
// already written would give no verdict.
constexpr VerdictName kVerdicts[] = {
    {Verdict::kWon, "won"},           {Verdict::kLost, "lost"},       {Verdict::kPush, "push"},
    {Verdict::kNoAction, "noaction"}, {Verdict::kNotGraded, "open"},
};

// No verdict is written as "posted". That name is not in the table, so it reads back as no verdict
// again.
std::string_view name_of(std::optional<Verdict> verdict) {
  if (!verdict) return kPosted;
  for (const VerdictName& v : kVerdicts)
    if (v.verdict == *verdict) return v.name;
  return kPosted;
}

std::optional<Verdict> verdict_named(std::string_view name) {
  for (const VerdictName& v : kVerdicts)
    if (v.name == name) return v.verdict;
  return std::nullopt;
}

std::string pitcher_text(const GameBook& games, Amount team_no) {
  std::optional<Amount> pitcher = games.baseball_pitcher(team_no);
  return pitcher ? digits_text(*pitcher, 3) : "---";
}

std::string game_text(const GameBook& games, const Game& game) {
  return game_key(game) + ":" + game_state(games, game);
}

// "30011.lay_odds": a field of the wager with that key suffix; "balance": the master's.
const NamedField* account_row_field(std::string_view name) {
  // Only a dot right after five characters makes it a wager's field. In "30011.lay_odds" the first
  // character, "3", is the sport, which selects the wager's field list.
  if (name.size() <= kSuffix + 1 || name[kSuffix] != '.') return field_named(cust_fields(master_record()), name);
  return wager_field_named(Sport(name[0]), name.substr(kSuffix + 1));
}

// "30011:0>9:+000000>+000110:won" into an event; false when it is not of that form.
bool read_wager_item(std::string_view value, Amount run, std::string& suffix, GradingEvent& event) {
  // In the example the suffix fills positions 0 to 4, the statuses stand at 6 and 8, the amounts
  // start at 10 and 18 with seven characters each, and the verdict starts at 26. The length is
  // tested first because the other tests index up to 25.
  if (value.size() < 27 || value[5] != ':' || value[7] != '>' || value[9] != ':' || value[17] != '>' ||
      value[25] != ':')
    return false;
  suffix = value.substr(0, 5);
  event = {value[6], value[8], std::string(value.substr(10, 7)), std::string(value.substr(18, 7)),
           verdict_named(value.substr(26)), run, {}};
  return true;
}

// A games row: the run's choice and the state of each game it lists. A row without the
// choice goes on from the row before it, its run's first.
void read_games(const JournalRecord& row, DateGradings& gradings) {
  const std::vector<ReadItem> items =
      read_items([](std::string_view) { return nullptr; }, row.get(journal::journal_changes));
  // The sequence number of the row that opens with the choice becomes the run's number, and the
  // rows that go on from it add to the same basis.
  if (!items.empty() && items.front().name == kChoice) gradings.current_run = row.get(journal::journal_seq);
  RunBasis& basis = gradings.runs[gradings.current_run];
  for (const ReadItem& item : items) {
    if (item.name == kChoice) basis.choice = item.value == "C" ? DebitCredit::kCredit : DebitCredit::kDebit;
    // Only the first colon divides: "6011:005-003/012-034" gives game "6011" and state
    // "005-003/012-034".
    const std::size_t colon = item.value.find(':');
    if (item.name == kGame && colon != std::string_view::npos)
      basis.games[std::string(item.value.substr(0, colon))] = item.value.substr(colon + 1);
  }
}

// An account's row of gradings: each wager's event, with the other fields that follow it.
void read_account(const JournalRecord& row, std::string_view date, DateGradings& gradings) {
  const std::string_view key = row.get(journal::journal_key);
  std::vector<ReadItem> items = read_items(account_row_field, row.get(journal::journal_changes));
  Amount run = 0;
  bool of_date = false;
  GradingEvent* last = nullptr;
  std::string last_suffix;
  for (const ReadItem& item : items) {
    // The date and run items hold for the items after them; those under another date are passed
    // over.
    if (item.name == kDate) of_date = item.value == date;
    if (item.name == kRun) run = read_digits(item.value);
    if (!of_date) continue;
    std::string suffix;
    GradingEvent event;
    if (item.name == kWager && read_wager_item(item.value, run, suffix, event)) {
      // Account, date and suffix make up the wager's whole key again, 4 + 6 + 5 characters.
      std::vector<GradingEvent>& events = gradings.wagers[std::string(key.substr(0, 4)) + std::string(date) + suffix];
      if (event.status_before == '0') events.clear();  // graded from open: what came before is another grading's
      events.push_back(std::move(event));
      // Taken anew after each push, since growing the vector can move its events.
      last = &events.back();
      last_suffix = suffix;
    } else if (item.field && last && item.name.substr(0, kSuffix) == last_suffix) {
      last->others.push_back({std::string(item.name.substr(kSuffix + 1)), std::string(item.before),
                              std::string(item.after)});
    }
  }
}

// Whether a grading changed more than the won/lost amount and the status, which stand
// together at the end of the record.
bool changed_besides_result(const CustRecord& before, const CustRecord& after) {
  // The two fields must touch, because the comparison below cuts them out as one gap. If a field
  // were put between them, its changes would go unnoticed.
  static_assert(cust::wager_status.offset == cust::result_amount.offset + cust::result_amount.length);
  const std::size_t from = cust::result_amount.offset, to = cust::wager_status.offset + 1;
  return before.bytes().substr(0, from) != after.bytes().substr(0, from) ||
         before.bytes().substr(to) != after.bytes().substr(to);
}

bool is(const JournalRecord& row, TextField field, std::string_view text) {
  const std::string_view value = row.get(field);
  // Journal fields may be padded with blanks: "settle" followed by blanks matches, "settler" does
  // not.
  return value.substr(0, text.size()) == text && value.find_first_not_of(' ', text.size()) == std::string_view::npos;
}

}  // namespace

std::string game_key(const Game& game) { return std::string(1, game.first.code()) + digits_text(game.second, 3); }

// A baseball game reads like "005-003/012-034": the scores, then the pitchers of the odd and the
// even team. With nothing known it is "-/-------", a dash for the score and three for each
// pitcher.
std::string game_state(const GameBook& games, const Game& game) {
  std::string state;
  if (std::optional<GameScore> score = games.score(game.first, game.second))
    state = digits_text(score->first, 3) + "-" + digits_text(score->second, 3);
  else
    state = "-";
  if (game.first.is_baseball())
    state += "/" + pitcher_text(games, game.second) + "-" + pitcher_text(games, game.second + 1);
  return state;
}

std::vector<Game> games_of(const CustRecord& wager) {
  std::vector<Game> games;
  auto add = [&](std::string_view sport, Amount team_no) { games.emplace_back(Sport::of(sport), odd_team_of(team_no)); };
  // A baseball parlay has all its teams in leg entries. Other wagers keep the first team in the
  // record's own fields and only the further ones in legs.
  if (wager_kind(wager) == WagerKind::kBaseballParlay) {
    for (int j = 1; j <= baseball_leg_count(wager); ++j)
      add(wager.get(cust::bb_leg_sport(j)), wager.get(cust::bb_leg_team_no(j)));
    return games;
  }
  add(wager.get(cust::sport_code), wager.get(cust::team_no));
  for (int j = 1; j <= further_leg_count(wager); ++j) add(wager.get(cust::leg_sport(j)), wager.get(cust::leg_team_no(j)));
  return games;
}

Amount note_games(Journal& journal, std::string_view date, DebitCredit choice, const GameBook& games) {
  // The choice must stay the first item, as read_games knows a new run by it.
  ChangeItems items{change_item(kChoice, choice == DebitCredit::kDebit ? "D" : "C")};
  for (const Game& game : games.games()) items.push_back(change_item(kGame, game_text(games, game)));
  return journal.note(kGamesFunction, kScoreFileKind, date, items);
}

GradingNotes::GradingNotes(Journal& journal, std::string_view function, std::string_view date, Amount run)
    : journal_(journal),
      function_(function),
      head_(change_item(kDate, date) + " " + change_item(kRun, digits_text(run, journal::kSeqDigits))) {}

void GradingNotes::add(const CustRecord& before, const CustRecord& after, std::optional<Verdict> verdict) {
  const std::string_view acct = after.raw(cust::acct_no);
  // The account is looked up only when it changes; coming back to an earlier one finds its entry
  // and adds to it.
  if (!current_ || acct != current_acct_) {
    current_acct_ = acct;
    current_ = &accounts_[current_acct_];
  }
  std::string& items = current_->items;
  // The key's first ten characters are account and date. The date is already in each row's head
  // and the account in its key, so the suffix is enough.
  const std::string_view suffix = after.get(cust::cust_key).substr(10, kSuffix);
  items.append(kWager).append("=").append(suffix).append(":");
  items.append(before.raw(cust::wager_status)).append(">").append(after.raw(cust::wager_status)).append(":");
  items.append(before.raw(cust::result_amount)).append(">").append(after.raw(cust::result_amount)).append(":");
  items.append(name_of(verdict)).append(" ");
  if (changed_besides_result(before, after))  // most wagers are looked at no further
    for (const std::string& field : changed_fields(cust_fields(after), before.bytes(), after.bytes()))
      if (!field.starts_with("result_amount=") && !field.starts_with("wager_status="))
        items.append(suffix).append(".").append(field).append(" ");
  // Marks where this wager's text ends, its closing blank included, so that write can take it as
  // one piece.
  current_->ends.push_back(items.size());
}

void GradingNotes::post(const CustRecord& before, const CustRecord& after) {
  auto found = accounts_.find(after.raw(cust::acct_no));
  // A master without noted wagers is written with this empty list, so its own changes still reach
  // the journal.
  Wagers none;
  write(std::string(after.get(cust::cust_key)), changed_fields(cust_fields(after), before.bytes(), after.bytes()),
        found == accounts_.end() ? none : found->second);
}

void GradingNotes::finish() {
  // Run this after the last post. The written mark is tested only here, so a post that came later
  // would write the account's wagers a second time.
  for (auto& [acct, wagers] : accounts_)
    if (!wagers.written) write(master_key(int(read_digits(acct))), {}, wagers);
}

// As many rows as the account needs, each beginning with the date and the run and holding
// whole items, a wager with all of its: a row read alone tells all it holds.
void GradingNotes::write(const std::string& master, const ChangeItems& master_items, Wagers& wagers) {
  wagers.written = true;
  std::string row = head_;
  auto write_row = [&] {
    journal_.note(function_, kCustFileKind, master, {row});
    row = head_;
  };
  auto put = [&](std::string_view piece) {
    // A row is closed only when it already holds an item, so no row consists of the head alone.
    // The added 1 is the blank before the piece.
    if (row.size() > head_.size() && row.size() + 1 + piece.size() > journal::journal_changes.length) write_row();
    row.append(" ").append(piece);
  };
  for (const std::string& item : master_items) put(item);
  std::size_t start = 0;
  for (std::size_t end : wagers.ends) {
    // The - 1 leaves out the closing blank, since put sets its own blank in front.
    put(std::string_view(wagers.items).substr(start, end - start - 1));
    start = end;
  }
  // Writes what is left over; with no master change and no wager there is no row at all.
  if (row.size() > head_.size()) write_row();
}

void note_change(Journal& journal, std::string_view function, const LineRecord& before, const LineRecord& after) {
  journal.note(function, kLineFileKind, after.get(line::line_key),
               changed_fields(line_fields(after), before.bytes(), after.bytes()));
}

void read_grading_row(const JournalRecord& row, std::string_view date, DateGradings& gradings) {
  if (!is(row, journal::journal_program, "settle")) return;
  // A games row has the date as its key. An account's row has the master's key instead, so
  // read_account checks the date among the items.
  if (is(row, journal::journal_function, kGamesFunction) && is(row, journal::journal_key, date))
    read_games(row, gradings);
  else if (is(row, journal::journal_function, kGradeFunction) || is(row, journal::journal_function, kRegradeFunction))
    read_account(row, date, gradings);
}

std::string state_in(const RunBasis& basis, const Game& game) {
  auto found = basis.games.find(game_key(game));
  if (found != basis.games.end()) return found->second;
  // note_games lists only games the book knew something of. A game not listed therefore gets the
  // text of an empty book, which can be compared with other states.
  return game_state(GameBook{}, game);
}

}  // namespace tb::settle
