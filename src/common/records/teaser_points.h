// How far a teaser moves its lines: the points its points option buys ("0" to "2", kept
// at byte 56) in the sport of its first team, for every team of it alike, whatever sport a
// further team is of (a hockey team in a basketball teaser moves 4 points, not 6).
// Settlement grades the teaser by these points, and every screen and report that shows
// its lines moved shows them moved by the same.
#pragma once

#include <optional>

#include "common/records/cust_record.h"

namespace tb {

// In tenths; none for an option other than "0" to "2", by which no teaser is graded.
std::optional<Amount> teaser_points_of(const CustRecord& teaser);

}  // namespace tb
