// The forms of the action report's amount columns (its lines, totals and prices are the
// wager figures of common/records/wager_figures.h):
//
//   wagered          "99,999"         blank when zero; the amount without its sign
//   won/lost        "-99,999"         a floating minus, blank when zero
// The amounts are only printed: one of more digits than its field keeps the field's last
// column and grows left over the blank columns before it ("123,456", "-1,234,567").
#pragma once

#include "common/records/display_edit.h"

namespace tb::setup {

// The amount placed in its field that starts at `col`.
PlacedFigure wagered_figure(Amount amount, int col);
PlacedFigure won_lost_figure(Amount amount, int col);

}  // namespace tb::setup
