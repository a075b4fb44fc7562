/*
 * Both forms blank a zero; wagered drops the sign before placing, while won/lost keeps it in a
 * wider field.
 */
#include "setup/action_line_forms.h"

namespace tb::setup {

PlacedFigure wagered_figure(Amount amount, int col) {
  return place_figure(amount < 0 ? -amount : amount, {.width = 6, .zero_shows_digit = false, .thousands = true}, col);
}

PlacedFigure won_lost_figure(Amount amount, int col) {
  return place_figure(amount, {.width = 7, .zero_shows_digit = false, .thousands = true, .is_signed = true}, col);
}

}  // namespace tb::setup
