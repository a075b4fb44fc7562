/*
 * Draws the fixed text of the parlay form; the figures are put in afterwards by the caller.
 */
#include "setup/parlay_form.h"

#include <string>

#include "setup/setup_header.h"

namespace tb::setup {

void draw_parlay_form(Terminal& t, std::string_view title) {
  t.put(7, 29, centred(title, 17), Emphasis::kBright);
  for (int teams = 2; teams <= 5; ++teams) {
    t.put(9, lay_col_for(teams) + 1, std::to_string(teams) + " TMS", Emphasis::kBright);
    // For 3 teams the fields start at columns 29 and 35; a heading from 30 puts TK over 35.
    t.put(10, lay_col_for(teams) + 1, "LAY  TK", Emphasis::kBright);
  }
  for (const SportRow& r : kParlayRows) t.put(r.row, 16, std::string(r.sport.code_text()) + ".", Emphasis::kBright);
  t.put(20, 24, "TMS", Emphasis::kBright);
  t.put(20, 30, "LAY  TK", Emphasis::kBright);
}

}  // namespace tb::setup
