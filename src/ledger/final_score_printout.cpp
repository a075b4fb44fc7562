// The final-score list ("07" "P"): from the game the operator names to the last game of
// the schedule date, one line per team with the game total on the second team's line
// (baseball: the pitcher who started), 17 games a page.
#include <optional>

#include "common/printer/page_control.h"
#include "common/printer/print_line.h"
#include "common/records/display_edit.h"
#include "common/screen/date_dialog.h"
#include "common/screen/field_entry.h"
#include "common/screen/screen_conventions.h"
#include "ledger/ledger_messages.h"
#include "ledger/score_screen.h"
#include "ledger/team_records.h"

namespace tb::ledger {
namespace {

constexpr int kGamesPerPage = 17;

// The time of the heading is read once and repeated on every page.
struct Heading {
  std::string hhmm;
  std::string_view sport_name;
  std::string date;
};

void print_headings(PrintJob& job, const Heading& heading, bool baseball) {
  job.write_then_advance(PrintLine()
                             .at(1, "TALLYBOOK")
                             .at(16, "TIME:")
                             .at(22, heading.hhmm.substr(0, 2))
                             .at(24, ":")
                             .at(25, heading.hhmm.substr(2, 2))
                             .at(33, "FINAL SCORES")
                             .at(52, heading.sport_name)
                             .at(69, heading.date),
                         3);
  if (baseball) {
    job.write_then_advance(PrintLine().at(33, "PITCHER"), 1);
    job.write_then_advance(
        PrintLine().at(13, "GM #").at(21, "TEAM NAME").at(33, "No.").at(39, "NAME").at(52, "SCORE"), 2);
  } else {
    job.write_then_advance(PrintLine().at(14, "GAME #").at(26, "TEAM NAME").at(40, "SCORE").at(50, "TOTAL"), 2);
  }
}

// A team's line; `first_score` is set on the second team's line of a game, for the total.
PrintLine team_line(LedgerCall& call, const LineRecord& record, std::optional<Amount> first_score) {
  PrintLine line;
  if (call.baseball()) {
    const int pitcher = int(record.get(line::pitcher_no));
    return line.at(14, zero_suppressed(record.get(line::team_no), 3))
        .at(21, record.get(line::team_name))
        .at(33, blank_when_zero(pitcher, 3))
        .at(39, pitcher_name(call, pitcher))
        .at(52, zero_suppressed(record.get(line::baseball_score), 2));
  }
  const Amount score = record.get(line::final_score);
  line.at(16, blank_when_zero(record.get(line::team_no), 3))
      .at(26, record.get(line::team_name))
      .at(40, blank_when_zero(score, 3));
  // The total keeps three digits: a thousands digit is dropped.
  if (first_score) line.at(50, blank_when_zero(keep_low_order_digits(*first_score + score, 3), 3));
  return line;
}

void print_scores(LedgerCall& call, LineRecord record) {
  PrintJob& job = *call.print_job;
  const Heading heading{call.platform.clock.hhmm(), Sport::of(record.get(line::sport_code)).printed_name(),
                        edited_date(call.sched_date)};
  show_printing(call.terminal());
  PageControl pages(job, kGamesPerPage, [&] { print_headings(job, heading, call.baseball()); });
  pages.begin();
  for (;;) {
    if (!of_working_date(call, record)) return;
    pages.before_item();
    job.write_then_advance(team_line(call, record, std::nullopt), 1);
    const Amount first_score = record.get(line::final_score);
    // The opponent is read by key; a schedule without it leaves a blank line in its place.
    LineRecord opponent;
    if (read_team(call, int(record.get(line::team_no)) + 1, opponent))
      job.write_then_advance(team_line(call, opponent, first_score), 2);
    else
      job.write_then_advance("", 2);
    if (!call.line_file.read_next(record).is_ok()) return;
  }
}

}  // namespace

void final_score_printout(LedgerCall& call) {
  Terminal& t = call.terminal();
  for (;;) {
    score_title(call, "PRINT FINAL SCORES");
    call.sched_date = schedule_date_dialog(t, DateDialog::kLedger, call.sched_date);
    score_title(call, "PRINT FINAL SCORES");
    int team = 0;
    const FirstGameAnswer answer = ask_first_game(call, team);
    if (answer == FirstGameAnswer::kEnd) return;
    if (answer == FirstGameAnswer::kAgain) continue;
    LineRecord record;
    if (!read_team(call, team, record)) {
      show_and_wait(t, ledger_message::kInvalidTeam);
      continue;
    }
    return print_scores(call, record);
  }
}

}  // namespace tb::ledger
