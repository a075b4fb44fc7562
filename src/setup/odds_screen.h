// What the four odds functions share: the sport rows of their forms, the "Select Sport"
// prompt, and the entry of a LAY and TK pair (filled with zero, shown, then typed over).
#pragma once

#include <span>

#include "common/records/line_record.h"
#include "common/records/sport.h"
#include "common/screen/terminal.h"
#include "common/storage/odds_table.h"

namespace tb::setup {


struct SportRow {
  Sport sport;
  int row;
};
// The straight and totals form; the parlay and teaser form one row higher. Baseball has
// no odds of its own here: its prices live in its team line records.
inline constexpr SportRow kStraightRows[] = {
    {Sport('1'), 12}, {Sport('2'), 13}, {Sport('3'), 15}, {Sport('4'), 16}, {Sport('5'), 17}, {kHockey, 19}};
inline constexpr SportRow kParlayRows[] = {
    {Sport('1'), 11}, {Sport('2'), 12}, {Sport('3'), 14}, {Sport('4'), 15}, {Sport('5'), 16}, {kHockey, 18}};
inline constexpr Sport kOddsSports[] = {Sport('1'), Sport('2'), Sport('3'), Sport('4'), Sport('5'), kHockey};

// The answer that leaves a function at every one of its prompts.
inline constexpr char kExit = '9';

// The sport's row on a form; 0 when the form has none for it.
int row_of(std::span<const SportRow> rows, Sport sport);

// Row 24 cleared, "Select Sport" and "(Enter 1-7 or 9)", the answer taken at column 14
// from a field reset to 0.
char select_sport(Terminal& terminal);

Odds odds_of(const LineRecord& control, line::OddsField field);
void store_odds(LineRecord& control, line::OddsField field, Odds odds);
// LAY at `lay_col`, TK at `take_col` of `row`, in their display forms.
void show_odds(Terminal& terminal, int row, int lay_col, int take_col, Odds odds);
// The pair typed over zero-filled fields: LAY (4 characters) then TK (2).
Odds accept_odds(Terminal& terminal, int row, int lay_col, int take_col);

}  // namespace tb::setup
