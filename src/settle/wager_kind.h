// Which rules grade and pay a wager: baseball (sport 6) by its own kinds, every other
// sport by `wager_type`.
#pragma once

#include "common/records/cust_record.h"

namespace tb::settle {

enum class WagerKind {
  kStraight,
  kTotal,
  kParlay,
  kTeaser,
  kBaseballSide,
  kBaseballTotal,
  kBaseballParlay,
  kNotGraded,  // a type no rule grades: left as it is
};

WagerKind wager_kind(const CustRecord& wager);

}  // namespace tb::settle
