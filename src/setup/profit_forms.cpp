#include "setup/profit_forms.h"

#include "common/display_edit.h"

namespace tb::setup {

std::string profit_amount_text(Amount amount) {
  return edit_number(amount, {kProfitAmountWidth, true, true, true});
}

std::string percentage_text(Amount tenths) { return edit_number(tenths, {kPercentageWidth, true, false, true, 1}); }

}  // namespace tb::setup
