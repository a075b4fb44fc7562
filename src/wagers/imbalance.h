// The office is warned when the stakes on the two sides of a game drift apart by the
// sport's imbalance amount or more. Equal sides never warn; an amount of 0 warns on every
// game whose sides differ.
#pragma once

#include "common/records/number_forms.h"

namespace tb::wagers {

bool is_imbalanced(Amount one_side, Amount other_side, Amount limit);

}  // namespace tb::wagers
