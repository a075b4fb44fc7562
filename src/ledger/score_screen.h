// The screen of final-score entry and score verification: the title screen with the
// schedule date and the sport line, the schedule-date dialog, and the column headings of
// the normal form or of the baseball form with its listed and starting pitchers.
#pragma once

#include <string_view>

#include "common/screen/list_pager.h"
#include "ledger/ledger_call.h"

namespace tb::ledger {

inline constexpr ListRows kScoreRows{9, 22, 22};
inline constexpr int kEndTeam = 999;  // typed as a team number, ends the function

// A game takes two rows of the list: after rows 21 and 22 the entry starts again at row 9,
// and so it does when a missing opponent has shifted the games by one row.
inline constexpr int kGameRows = 2;

// Title line ("Schedule Date" and the working date) and sport line.
void score_title(LedgerCall& call, std::string_view title);
// Title, dialog (the working date may change), headings, list rows cleared.
void score_screen(LedgerCall& call, std::string_view title);
// "1st Game # ?" on row 24 and the odd team number typed: kEnd for 999; kAgain, after
// "Team # MUST be Odd ... Re-Enter" and its acknowledgement, for an even number.
enum class FirstGameAnswer { kTeam, kAgain, kEnd };
FirstGameAnswer ask_first_game(LedgerCall& call, int& team);
// The column headings of the call's form on rows 6 and 7 (row 7 cleared first).
void score_headings(LedgerCall& call);

}  // namespace tb::ledger
