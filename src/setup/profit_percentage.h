// The percentage of the profit and loss report: 100 x a / b in tenths of a percent,
// rounded to one decimal with halves away from zero (1 of 3 is 33.3, -2 of 3 is -66.7);
// nothing wagered (b = 0) gives 0.0. The field holds three integer digits: a larger
// percentage keeps its low-order digits, as every field of the office does.
#pragma once

#include "common/records/number_forms.h"

namespace tb::setup {

Amount percentage_tenths(Amount a, Amount b);

}  // namespace tb::setup
