// What settlement writes on the journal and reads back from it.
//
// A run (or a regrade) first writes what it grades against, its "games" row (more rows when
// many): the Debit/Credit choice and every game it knows of, by sport and odd team, with
// both scores ("-" while the game has none) and, in baseball, the visitor's and the home
// team's starting pitchers ("---" for a team not on the schedule): "game=6011:005-003/123-145".
//
// Then one row an account (key: its master) for the wagers of the account it graded and the
// master it posted: "date=" the date, "run=" the sequence of the games row, the master's
// changed fields ("balance=+001000>+001110"), and for each wager its key after
// the account and date ("30011": sport, team, sequence) with its status and its won/lost
// amount before and after and the verdict, "wager=30011:0>9:+000000>+000110:won", followed
// by every other field the grading changed, named after the wager ("30011.lay_odds=100>026":
// a teaser's moved lines, the odds a tie lowered, a baseball leg's no-action mark). A wager
// posted after an earlier run has "posted" for its verdict. An account with more wagers than a
// row holds has more rows, each with the date and the run and whole wagers; a run's games
// go on over further rows the same way, the choice on its first. One row an account, not a wager,
// keeps a run of a hundred thousand wagers within a quarter of its time without the journal.
//
// A control record's run totals are a row of the fields changed.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/records/field_changes.h"
#include "common/storage/journal.h"
#include "settle/game_book.h"
#include "settle/wager_finishing.h"

namespace tb::settle {

inline constexpr std::string_view kGamesFunction = "games";
inline constexpr std::string_view kGradeFunction = "grade";
inline constexpr std::string_view kRegradeFunction = "regrade";
inline constexpr std::string_view kTotalsFunction = "totals";

// A game by its sport and odd team.
using Game = std::pair<Sport, Amount>;
// "3001".
std::string game_key(const Game& game);
// "024-020", "-" with no score; in baseball then "/" and both starting pitchers.
std::string game_state(const GameBook& games, const Game& game);
// The games a wager stands on, its first team's first.
std::vector<Game> games_of(const CustRecord& wager);

// The games row(s) of a run or a regrade of `date`; returns the sequence of the first.
Amount note_games(Journal& journal, std::string_view date, DebitCredit choice, const GameBook& games);

// The wagers graded in a pass, gathered account by account as the pass meets them, and
// written with their account's posting: the account's row holds the master's changed fields
// first, then its wagers.
class GradingNotes {
 public:
  GradingNotes(Journal& journal, std::string_view function, std::string_view date, Amount run);
  GradingNotes(const GradingNotes&) = delete;
  GradingNotes& operator=(const GradingNotes&) = delete;
  // A wager graded or posted by the pass: `before` as it stood, `after` as rewritten; no
  // verdict: only posted.
  void add(const CustRecord& before, const CustRecord& after, std::optional<Verdict> verdict);
  // An account's master posted: its row, with the wagers gathered for it.
  void post(const CustRecord& before, const CustRecord& after);
  // The rows of the accounts with wagers whose master was not posted (not on file, or the
  // masters missing from the run).
  void finish();

 private:
  // An account's wagers: each wager's items, one after another, each ending in a space.
  struct Wagers {
    std::string items;
    std::vector<std::size_t> ends;
    bool written = false;
  };
  void write(const std::string& master, const ChangeItems& master_items, Wagers& wagers);
  Journal& journal_;
  std::string function_, head_;
  std::map<std::string, Wagers, std::less<>> accounts_;  // by account number
  std::string current_acct_;
  Wagers* current_ = nullptr;
};

// A control record changed by settlement (its run totals).
void note_change(Journal& journal, std::string_view function, const LineRecord& before, const LineRecord& after);

// What the journal tells of the gradings of one date, read row by row in order.
struct GradingEvent {
  char status_before, status_after;
  std::string result_before, result_after;  // as on file
  std::optional<Verdict> verdict;           // none: only posted
  Amount run;
  struct Field {
    std::string name, before, after;
  };
  std::vector<Field> others;  // the other fields the grading changed
};
struct RunBasis {
  DebitCredit choice = DebitCredit::kDebit;
  std::map<std::string, std::string> games;  // game key to its state
};
struct DateGradings {
  std::map<Amount, RunBasis> runs;  // by the sequence of the run's first games row
  Amount current_run = 0;           // the run whose games rows are being read
  // Each wager's events since it was last graded from open, oldest first.
  std::map<std::string, std::vector<GradingEvent>> wagers;
};
void read_grading_row(const JournalRecord& row, std::string_view date, DateGradings& gradings);

// What a game's state was in a run: its state when the run listed it, else that of a game
// the run knew nothing of.
std::string state_in(const RunBasis& basis, const Game& game);

}  // namespace tb::settle
