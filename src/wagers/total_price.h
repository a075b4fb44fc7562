// A baseball total is posted with one price for one side (over or under). Taking the other
// side costs twenty cents more: -130 over is +110 under, +120 under is -140 over. The even
// price -110 is the same on both sides.
#pragma once

#include "common/records/number_forms.h"

namespace tb::wagers {

// `posted_side` and `chosen_side`: 1 over, 2 under.
Amount price_for_side(Amount posted_price, int posted_side, int chosen_side);

}  // namespace tb::wagers
