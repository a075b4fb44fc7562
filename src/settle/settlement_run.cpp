// The order of one call of settle: the dialog, loading the scores, the go-ahead, and the
// run itself. The run, from the wager pass to the end of the balance update, is one unit
// of work: stopped anywhere before its end it leaves every file as it was (the score
// file aside, which each call rebuilds), and the next run of the date settles it in full.
#include "settle/settle.h"

#include <optional>

#include "common/field_entry.h"
#include "common/odds_table.h"
#include "common/screen_conventions.h"
#include "common/unit_of_work.h"
#include "settle/balance_posting.h"
#include "settle/game_book.h"
#include "settle/score_loading.h"
#include "settle/settlement_screens.h"
#include "settle/wager_pass.h"

namespace tb::settle {
namespace {


struct RunChoice {
  std::string run_date;
  DebitCredit choice;
};

std::string six_characters(const std::string& date) {
  std::string six = date.substr(0, 6);
  six.resize(6, ' ');
  return six;
}

// The dialog: any answer but "D" or "C", or but "Y" to start, begins again from the
// parameter date. Lower case is not an answer.
RunChoice ask_run(Terminal& terminal, const std::string& sched_date) {
  for (;;) {
    std::string run_date = six_characters(sched_date);
    show_dialog(terminal, run_date);
    char answer = accept_answer(terminal, kChoiceRow, kChoiceCol);
    if (answer != 'D' && answer != 'C') continue;
    DebitCredit choice = answer == 'D' ? DebitCredit::kDebit : DebitCredit::kCredit;
    show_choice(terminal, choice);
    // Any six characters are taken as the date.
    std::string yy = accept_text(terminal, kDateRow, kYearCol, 2, run_date.substr(0, 2));
    std::string mm = accept_text(terminal, kDateRow, kMonthCol, 2, run_date.substr(2, 2));
    std::string dd = accept_text(terminal, kDateRow, kDayCol, 2, run_date.substr(4, 2));
    run_date = yy + mm + dd;
    show_run_date(terminal, run_date);
    if (accept_answer(terminal, kConfirmRow, kConfirmCol) == 'Y') return {run_date, choice};
  }
}

int load_scores(Office& office, LineFile& lines, const std::string& run_date) {
  UnitOfWork unit(office);
  ScoreFile scores(office);
  int count = rebuild_score_file(lines, scores, run_date);
  unit.commit();
  return count;
}

// From the dialog to the operator's "P": the run chosen, or nothing when the call ends.
std::optional<RunChoice> choose_run(Platform& platform, LineFile& lines, const std::string& sched_date) {
  Terminal& terminal = platform.terminal;
  for (;;) {
    RunChoice run = ask_run(terminal, sched_date);
    show_loading_scores(terminal);
    int count = load_scores(platform.office, lines, run.run_date);
    show_score_count(terminal, count);
    if (count == 0) {
      show_mandatory_exit(terminal);
      accept_answer(terminal, kExitRow, kExitCol);
      return std::nullopt;
    }
    if (accept_answer(terminal, kGoAheadRow, kGoAheadCol) != 'Y') continue;
    for (;;) {
      blank_message(terminal);
      char answer = accept_answer(terminal, kProcessRow, kProcessCol);
      if (answer == 'C') return std::nullopt;
      if (answer == 'P') return run;
    }
  }
}

// The run: wager pass, per-sport totals, balance update, figures.
void run_settlement(Platform& platform, LineFile& lines, CustFile& accounts, const RunChoice& run) {
  Office& office = platform.office;
  Terminal& terminal = platform.terminal;
  UnitOfWork unit(office);
  show_processing_wagers(terminal);
  OddsTable table = load_odds_table(lines);
  ScoreFile scores(office);
  GameBook games = load_game_book(scores, lines, run.run_date);
  WagerPassResult pass = run_wager_pass(accounts, games, table, run.run_date, run.choice);
  scores.close();
  if (!pass.anchor_found) return;  // nothing was graded: nothing to keep
  accounts.close();
  post_sport_totals(lines, pass.totals);
  lines.close();
  show_wagers_processed(terminal, -pass.this_run);
  show_updating_balances(terminal);
  NetFile nets(office);
  BalanceUpdate update = update_balances(accounts, nets, run.run_date);
  unit.commit();
  if (update.masters_missing) {
    show_masters_missing(terminal);
    accept_answer(terminal, kMissingRow, kMissingCol);
    return;
  }
  show_figures(terminal, pass.opening, update.this_run);
  show_processing_complete(terminal);
  accept_answer(terminal, kCompleteRow, kCompleteCol);
}

}  // namespace

void settle(Platform& platform, const CallParameters& params) {
  const std::string& sched_date = params.sched_date;
  start_marker(platform.terminal, "PROCESS/");
  LineFile lines(platform.office);
  CustFile accounts(platform.office);
  lines.open_input_output();
  accounts.open_input_output();
  if (auto run = choose_run(platform, lines, sched_date)) run_settlement(platform, lines, accounts, *run);
  lines.close();
  accounts.close();
}

const Program& program() {
  // The run confirms or changes its date in its own dialog.
  static const FunctionTable functions{{"S", "SETTLE WAGERS", "", "", true, {}, "C At Post Or Cancel Leaves"}};
  static const Program settle_program{
      "settle",
      {{Parameter::kCode, "  ", "not used"},
       {Parameter::kSchedDate, "", "run date YYMMDD, offered in the run's own dialog"},
       {Parameter::kSport, " ", "not used"},
       {Parameter::kMode, " ", "not used"}},
      [](Platform& platform, CallParameters& params) { settle(platform, params); },
      &functions,
      "the settlement run of a date: grades the wagers against the scores, posts the balances",
      // The prompts beside its answers, which the run itself does not draw, each left of its
      // answer or beside a figure, where the run writes nothing.
      {{2, 1, "TALLYBOOK", Emphasis::kBright},
       {2, 24, "SETTLE WAGERS", Emphasis::kBright},
       {3, 52, "Run Date", Emphasis::kBright},
       {8, 15, "Debit Or Credit (D/C) ?", Emphasis::kBright},
       {10, 15, "Run Date (YY MM DD) ?", Emphasis::kBright},
       {13, 15, "Load The Scores (Y) ?", Emphasis::kBright},
       {15, 15, "Go On (Y) ?", Emphasis::kBright},
       {15, 48, "Games Loaded"},
       {17, 10, "Post Or Cancel (P/C) ?", Emphasis::kBright}},
  };
  return settle_program;
}

}  // namespace tb::settle
