#include "settle/figure_format.h"

#include "common/display_edit.h"

namespace tb::settlement {

std::string figure_text(Amount amount) {
  constexpr Amount kSixDigits = 1'000'000;  // the millions digit is not shown
  return edit_number(amount % kSixDigits, {.width = kFigureWidth, .thousands = true, .is_signed = true});
}

}  // namespace tb::settlement
