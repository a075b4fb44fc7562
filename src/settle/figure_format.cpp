/*
 * Sets a signed amount with thousands commas into settle's common field.
 */
#include "settle/figure_format.h"

namespace tb::settle {

PlacedFigure figure_at(Amount amount, int col) {
  return place_figure(amount, {.width = kFigureWidth, .thousands = true, .is_signed = true}, col);
}

}  // namespace tb::settle
