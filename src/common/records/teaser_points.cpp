/*
 * Turns a teaser's stored points option and sport code into tenths of a point, or no value.
 */
#include "common/records/teaser_points.h"

namespace tb {

std::optional<Amount> teaser_points_of(const CustRecord& teaser) {
  const char option = teaser.get(cust::teaser_points_option)[0];
  if (option < '0' || option >= '0' + kTeaserPointTypes) return std::nullopt;
  return teaser_points(Sport::of(teaser.get(cust::sport_code)), option - '0' + 1);
}

}  // namespace tb
