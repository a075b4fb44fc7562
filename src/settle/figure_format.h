// The figures settle shows ("Amount W/L", "Opening:", "This Run:", "Closing:"): a field of
// nine characters, a thousands comma, a floating "-". They sum every balance of the office
// and are never stored, so they are shown whole: a figure of more digits keeps the field's
// last column and grows to the left.
#pragma once

#include "common/records/display_edit.h"

namespace tb::settle {

inline constexpr int kFigureWidth = 9;
// The figure placed in its field that starts at `col`.
PlacedFigure figure_at(Amount amount, int col);

}  // namespace tb::settle
