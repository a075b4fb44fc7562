// A money field whose value must fit its field on file: the one field that answers on the
// message line, so it stands above the plain field entry and the screen conventions.
#pragma once

#include "common/records/number_forms.h"
#include "common/screen/terminal.h"

namespace tb {

// A signed amount of money whose field on file holds `digits` digits: one typed beyond
// them is refused with "Amount Too Large ... Re-Enter" on the message line and asked
// again with `current` shown, so no amount is ever stored with its high digits cut off.
Amount accept_amount(Terminal& terminal, int row, int col, int width, Amount current, int digits);

}  // namespace tb
