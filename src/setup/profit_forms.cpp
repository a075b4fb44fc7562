/*
 * Fixes the edit settings for the report's two kinds of figure; percentages arrive in tenths, so
 * 333 reads 33.3.
 */
#include "setup/profit_forms.h"

#include "common/records/display_edit.h"

namespace tb::setup {

PlacedFigure profit_amount_figure(Amount amount, int col) {
  return place_figure(amount, {kProfitAmountWidth, true, true, true}, col);
}

std::string percentage_text(Amount tenths) { return edit_number(tenths, {kPercentageWidth, true, false, true, 1}); }

}  // namespace tb::setup
