// The order of one call of settle: the dialog, loading the scores, the go-ahead, and the
// run itself. The run, from the wager pass to the end of the balance update, is one unit
// of work: stopped anywhere before its end it leaves every file as it was (the score
// file aside, which each call rebuilds), and the next run of the date settles it in full.
#include "settle/settle.h"

#include <iostream>
#include <optional>
#include <vector>

#include "common/screen/claim_message.h"
#include "common/screen/field_entry.h"
#include "common/screen/missing_control_message.h"
#include "common/screen/screen_conventions.h"
#include "common/storage/date_claim.h"
#include "common/storage/missing_control.h"
#include "common/storage/odds_table.h"
#include "common/storage/unit_of_work.h"
#include "settle/balance_posting.h"
#include "settle/game_book.h"
#include "settle/grading_journal.h"
#include "settle/refusals.h"
#include "settle/regrade_screen.h"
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
// From the dialog's "Y" on, `claim` holds the run date against score and wager entry at
// the other terminals; a date that one of them has open ends the call.
std::optional<RunChoice> choose_run(Platform& platform, LineFile& lines, const std::string& sched_date,
                                    std::optional<DateClaim>& claim) {
  Terminal& terminal = platform.terminal;
  for (;;) {
    RunChoice run = ask_run(terminal, sched_date);
    claim.reset();
    claim.emplace(platform.office, DateWork::kSettlement, run.run_date);
    if (!claim_held_or_told(terminal, *claim)) return std::nullopt;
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

// The run: the net file prepared, the wager pass with the balance gathering, per-sport
// totals, the net results posted, figures.
void run_settlement(Platform& platform, LineFile& lines, CustFile& accounts, const RunChoice& run) {
  Office& office = platform.office;
  Terminal& terminal = platform.terminal;
  // Taking the unit back (reset without commit) undoes the whole run: grading, totals and
  // balances. It ends before the operator is asked anything, so no other terminal waits on
  // an answer.
  std::optional<UnitOfWork> unit;
  unit.emplace(office);
  Journal journal(office, platform.clock, platform.who, "settle");
  if (auto missing = missing_control(lines, kSports)) {
    unit.reset();
    return report_missing_control(platform, "run", run.run_date, *missing);
  }
  show_processing_wagers(terminal);
  OddsTable table = load_odds_table(lines);
  ScoreFile scores(office);
  GameBook games = load_game_book(scores, lines, run.run_date);
  NetFile nets(office);
  BalanceUpdate update;
  update.masters_missing = !prepare_net_file(accounts, nets);
  NetGathering gathering(nets, run.run_date, update);
  GradingNotes notes(journal, kGradeFunction, run.run_date, note_games(journal, run.run_date, run.choice, games));
  WagerPassResult pass =
      run_wager_pass(accounts, games, table, run.run_date, run.choice, update.masters_missing ? nullptr : &gathering,
                     notes);
  if (!pass.anchor_found) return;  // nothing was graded: nothing to keep
  if (!pass.beyond_fields.empty()) {
    unit.reset();
    return report_beyond_fields(platform, "run", run.run_date, pass.beyond_fields);
  }
  if (auto missing = post_sport_totals(lines, pass.totals, journal, kTotalsFunction)) {
    unit.reset();
    return report_missing_control(platform, "run", run.run_date, *missing);
  }
  show_wagers_processed(terminal, -pass.this_run);
  show_updating_balances(terminal);
  if (!update.masters_missing) post_net_results(accounts, nets, run.run_date, update, notes);
  if (!update.beyond_fields.empty()) {
    unit.reset();
    return report_beyond_fields(platform, "run", run.run_date, update.beyond_fields);
  }
  notes.finish();
  unit->commit();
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
  draw_caller_form(platform.terminal, platform.form);
  LineFile lines(platform.office);
  CustFile accounts(platform.office);
  std::optional<DateClaim> claim;
  if (auto run = choose_run(platform, lines, sched_date, claim)) run_settlement(platform, lines, accounts, *run);
}

namespace {
// The first parameter that selects the regrade; the run reads none.
constexpr std::string_view kRegradeCode = "R";
}  // namespace

const Program& program() {
  // The run confirms or changes its date in its own dialog.
  static const FunctionTable functions{
      {"S", "SETTLE WAGERS", "", "", true, {}, "C At Process/Cancel Leaves"},
      {"SR", "REGRADE A DATE", kRegradeCode, "", false, {Ask::kScheduleDate}},
  };
  static const Program settle_program{
      "settle",
      {{Parameter::kCode, "  ", "R regrades the date; anything else settles it"},
       {Parameter::kSchedDate, "", "run date YYMMDD, offered in the run's own dialog"},
       {Parameter::kSport, " ", kNotUsed},
       {Parameter::kMode, " ", kNotUsed}},
      [](Platform& platform, CallParameters& params) {
        if (params.code == kRegradeCode) regrade(platform, params);
        else settle(platform, params);
      },
      &functions,
      "the settlement run of a date: grades the wagers against the scores, posts the balances",
  };
  return settle_program;
}

}  // namespace tb::settle
