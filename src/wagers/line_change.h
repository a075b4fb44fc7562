// A line typed for one team of a game moves its opponent too: the opponent gets the same
// spread with the other sign. Hockey lines are split: the opponent's side is half a goal
// nearer to zero (-1.5 on one team gives +1.0 to the other).
#pragma once

#include "common/records/number_forms.h"

namespace tb::wagers {

// `line` in tenths; a result of zero is an ordinary zero (shown and stored with "+").
Amount partner_line(Amount line, bool hockey);

}  // namespace tb::wagers
