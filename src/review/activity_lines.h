// The lines of an account's activity display: the master line of row 22 and, for each
// wager of the working date, its wager line and a line for each further team of a parlay
// or teaser.
//
// Wager line: sport 3, team number 9, team name 16, wager type 28, stake 31 (9), team
// count 43, marker 48, line or total 53 (6), result 62 (9), entry time 73 (HH:MM).
// A baseball side or parlay shows its money line at 55 (4) and its pitcher condition at
// 79 instead of a line; a baseball total shows its total at 53.
#pragma once

#include "common/records/cust_record.h"
#include "review/placed_text.h"

namespace tb::review {

// Name 22, year-to-date 34 (5), balance 43 (9), last activity 57 (9), then the as-of
// date at 58, written last over the last activity as the office's screen has it.
RowTexts master_line_texts(const CustRecord& master);
// The highlighted "*" at column 54 beside a balance below zero.
bool shows_negative_balance(const CustRecord& master);

// Sports 1 to 5 and 7. A teaser shows its points at 48 and, while it is open, its lines
// moved by them.
RowTexts wager_line_texts(const CustRecord& wager);
// The further teams of a parlay or teaser, leg entry 1 to team count - 1: each with a
// stake of zero, no team count, no result and no time.
int further_legs(const CustRecord& wager);
RowTexts leg_line_texts(const CustRecord& wager, int j);

// Baseball: the same lines; a parlay's further teams are its leg entries 2 to team count.
RowTexts baseball_wager_line_texts(const CustRecord& wager);
int baseball_further_legs(const CustRecord& wager);
RowTexts baseball_leg_line_texts(const CustRecord& wager, int j);

}  // namespace tb::review
