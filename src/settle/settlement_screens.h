// What settle itself writes on the screen, at its fixed positions; the prompts around the
// answers are the office menu's.
#pragma once

#include <string_view>
#include <vector>

#include "common/screen/terminal.h"
#include "settle/wager_finishing.h"

namespace tb::settle {

// "Debit", "Credit", the score count blanked, "Have You Saved Your Files ?", the run date.
void show_dialog(Terminal& terminal, std::string_view run_date);
// The run date as YY MM DD on row 3, in its three fields and edited YY/MM/DD.
void show_run_date(Terminal& terminal, std::string_view run_date);
// The word chosen, in bright.
void show_choice(Terminal& terminal, DebitCredit choice);

void show_loading_scores(Terminal& terminal);
void show_score_count(Terminal& terminal, int count);
void show_mandatory_exit(Terminal& terminal);
void blank_message(Terminal& terminal);
void show_processing_wagers(Terminal& terminal);
// "Wagers Processed" and "Amount W/L" with the amount.
void show_wagers_processed(Terminal& terminal, Amount amount);
void show_updating_balances(Terminal& terminal);
// The three figures as shown: the book's side of Opening and This Run, and their sum.
void show_figures(Terminal& terminal, Amount opening, Amount this_run);
void show_processing_complete(Terminal& terminal);
// Row 24: the run not posted, naming the accounts whose won/lost amount, net result or
// balance it would have carried past its field (as many as the row holds); the answer after it.
inline constexpr int kBeyondFieldsAnswerCol = 79;
void show_beyond_fields(Terminal& terminal, const std::vector<int>& accounts);
void show_masters_missing(Terminal& terminal);

// Answer positions.
inline constexpr int kChoiceRow = 8, kChoiceCol = 41;
inline constexpr int kDateRow = 10, kYearCol = 41, kMonthCol = 44, kDayCol = 47;
inline constexpr int kConfirmRow = 13, kConfirmCol = 46;
inline constexpr int kGoAheadRow = 15, kGoAheadCol = 46;
inline constexpr int kProcessRow = 17, kProcessCol = 33;
inline constexpr int kExitRow = 22, kExitCol = 30;
inline constexpr int kCompleteRow = 24, kCompleteCol = 35;
inline constexpr int kMissingRow = 24, kMissingCol = 24;

}  // namespace tb::settle
