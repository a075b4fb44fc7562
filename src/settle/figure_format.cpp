#include "settle/figure_format.h"

#include "common/display_edit.h"

namespace tb::settle {

std::string figure_text(Amount amount) {
  constexpr int kShownDigits = 6;  // the millions digit is not shown
  return edit_number(keep_low_order_digits(amount, kShownDigits), {.width = kFigureWidth, .thousands = true, .is_signed = true});
}

}  // namespace tb::settle
