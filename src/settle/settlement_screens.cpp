/*
 * Paints the settlement dialog and the progress of a run at fixed screen positions. No state is
 * kept here: the screen holds what earlier calls wrote, so a text has to cover the one it
 * replaces, and show_dialog undoes what a previous round of the dialog left. Row 22 follows the
 * current step, while rows 23 and 24 tell of the balances and the outcome.
 */
#include "settle/settlement_screens.h"

#include <string>

#include "common/records/display_edit.h"
#include "settle/figure_format.h"

namespace tb::settle {
namespace {

constexpr Emphasis kNormal = Emphasis::kNormal;
constexpr Emphasis kBright = Emphasis::kBright;

// The status line of row 22: two texts at columns 15 and 30.
void row_22(Terminal& terminal, std::string_view left, std::string_view right) {
  // A left text of 15 characters fills columns 15 to 29 and so meets the right one; a shorter text
  // would leave old characters between them.
  terminal.put(22, 15, left, kBright);
  terminal.put(22, 30, right, kBright);
}

}  // namespace

void show_dialog(Terminal& terminal, std::string_view run_date) {
  // Both words return to normal because the dialog can start again after show_choice has made one
  // bright.
  terminal.put(8, 54, "Debit", kNormal);
  terminal.put(8, 61, "Credit", kNormal);
  terminal.put(15, 60, "   ");
  row_22(terminal, "Have You Saved ", "Your Files ?");
  show_run_date(terminal, run_date);
}

void show_run_date(Terminal& terminal, std::string_view run_date) {
  const int date_cols[] = {kYearCol, kMonthCol, kDayCol};
  for (int part = 0; part < 3; ++part) {
    std::string_view two = run_date.substr(2 * part, 2);
    // For 240915 this writes 24, 09 and 15 at columns 63, 66 and 69.
    terminal.put(3, 63 + 3 * part, two);
    terminal.put(kDateRow, date_cols[part], two);
  }
  terminal.put(kDateRow, 59, edited_date(run_date));
}

void show_choice(Terminal& terminal, DebitCredit choice) {
  if (choice == DebitCredit::kDebit) terminal.put(8, 54, "Debit", kBright);
  else terminal.put(8, 61, "Credit", kBright);
}

// The 12 blanks wipe out "Your Files ?", which also frees column 30 for the answer to the exit
// message.
void show_loading_scores(Terminal& terminal) { row_22(terminal, "Loading Scores ", std::string(12, ' ')); }

void show_score_count(Terminal& terminal, int count) { terminal.put(15, 60, zero_suppressed(count, 3)); }

void show_mandatory_exit(Terminal& terminal) { terminal.put(22, 15, "Manditory Exit ", kBright); }

void blank_message(Terminal& terminal) {
  terminal.put(22, 15, std::string(15, ' '));
  terminal.put(22, 30, std::string(12, ' '));
}

void show_processing_wagers(Terminal& terminal) {
  terminal.put(22, 15, "Processing Wagers", kBright);
  terminal.put(22, 32, std::string(10, ' '), kBright);
}

void show_wagers_processed(Terminal& terminal, Amount amount) {
  terminal.put(22, 15, "Wagers ", kBright);
  terminal.put(22, 22, "Processed ", kBright);
  terminal.put(22, 35, "Amount W/L", kNormal);
  // The amount keeps the sign it is passed with: the run negates it before the call, whereas
  // show_figures negates its own arguments.
  const PlacedFigure figure = figure_at(amount, 46);
  terminal.put(22, figure.col, figure.text, kNormal);
}

void show_updating_balances(Terminal& terminal) {
  terminal.put(22, 15, "Wagers ", kNormal);
  terminal.put(22, 22, "Processed ", kNormal);
  terminal.put(23, 15, "Updating Account Balances", kBright);
}

void show_figures(Terminal& terminal, Amount opening, Amount this_run) {
  // An opening of -500 and a run of 200 are shown as 500 and -200, closing at 300.
  Amount shown_opening = -opening, shown_this_run = -this_run;
  Amount closing = shown_opening + shown_this_run;
  const std::pair<const char*, Amount> figures[] = {
      {"Opening:", shown_opening}, {"This Run:", shown_this_run}, {"Closing:", closing}};
  int row = 17;
  for (const auto& [caption, figure] : figures) {
    terminal.put(row, 54, caption, kNormal);
    const PlacedFigure placed = figure_at(figure, 64);
    terminal.put(row, placed.col, placed.text, kNormal);
    ++row;
  }
}

void show_processing_complete(Terminal& terminal) {
  // As wide as "Updating Account Balances", which it replaces.
  terminal.put(23, 15, "Account Balances Updated ", kNormal);
  terminal.put(24, 15, "Processing Complete", kBright);
}

void show_beyond_fields(Terminal& terminal, const std::vector<int>& accounts) {
  constexpr int kFirstAccountCol = 25, kShownAccounts = 10;
  terminal.clear_row(24);
  terminal.put(24, 1, "Too Large - Not Posted:", Emphasis::kAlert);
  int col = kFirstAccountCol;
  // Ten four-digit accounts start at columns 25, 30 and so on to 70; an eleventh turns into "..."
  // at column 75, which ends before the answer column 79.
  for (std::size_t i = 0; i < accounts.size() && i < kShownAccounts; ++i, col += 5)
    terminal.put(24, col, digits_text(accounts[i], 4), kBright);
  if (accounts.size() > kShownAccounts) terminal.put(24, col, "...", kBright);
}

void show_masters_missing(Terminal& terminal) { terminal.put(24, 1, "Master Records Missing", Emphasis::kAlert); }

}  // namespace tb::settle
