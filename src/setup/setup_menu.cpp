/*
 * Loops over the odds menu: a pass draws the header and the choices, takes one character and
 * passes 1 to 7 on to the function behind it, which comes back here when it ends. The line file is
 * opened anew for that one function and goes out of scope with it.
 */
#include "setup/setup_menu.h"

#include "common/screen/field_entry.h"
#include "setup/odds_functions.h"
#include "setup/odds_screen.h"
#include "setup/setup_header.h"

namespace tb::setup {
namespace {

constexpr int kChoiceRow = 18;
constexpr int kChoiceCol = 27;

void draw_menu(Terminal& t) {
  t.put(8, 29, "SETUP ODDS", Emphasis::kBright);
  t.put(10, 27, "1 STRAIGHT");
  t.put(11, 27, "2 TOTALS");
  t.put(12, 27, "3 PARLAYS");
  t.put(13, 27, "4 TEASERS");
  t.put(14, 27, "5 IMBALANCE AMOUNT SIGNAL");
  t.put(15, 27, "6 COLLECT ON TIES");
  t.put(16, 27, "7 BASEBALL");
  t.put(17, 27, "9 Exit");
}

// The function of a choice 1 to 7, on LINEFILE.
void run_function(SetupCall& call, char choice) {
  LineFile lines(call.office());
  switch (choice) {
    case '1': return straight_odds(call, lines, StraightOrTotal::kStraight);
    case '2': return straight_odds(call, lines, StraightOrTotal::kTotal);
    case '3': return parlay_odds(call, lines);
    case '4': return teaser_odds(call, lines);
    case '5': return imbalance_amounts(call, lines);
    case '6': return collect_on_ties(call, lines);
    // Stands for 7, since the caller lets only 1 to 7 through.
    default: return baseball_options(call, lines);
  }
}

}  // namespace

void setup_menu(SetupCall& call) {
  Terminal& t = call.terminal();
  for (;;) {
    // Drawn anew in each pass, because the function just left has put its own form on the screen.
    setup_header(t, call.sched_date);
    draw_menu(t);
    const char choice = accept_answer(t, kChoiceRow, kChoiceCol, '0');
    if (choice == kExit) return;
    if (choice >= '1' && choice <= '7') run_function(call, choice);
  }
}

}  // namespace tb::setup
