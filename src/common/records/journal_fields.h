// The fields of each record kind by the names the journal gives them, in record order:
// the layout headers' names, a leg or slot numbered after its name ("leg_line_2"). A byte
// no field names (spaces, bytes these programs never use) is never journaled.
#pragma once

#include "common/records/cust_record.h"
#include "common/records/field_changes.h"
#include "common/records/line_record.h"

namespace tb {

// An account master's fields, or a wager's of its layout: the 17-byte legs of a parlay or
// teaser and the fields of a straight bet or total, a baseball straight bet's or total's, or
// the 22-byte legs of a baseball parlay.
FieldTable cust_fields(const CustRecord& record);
// A sport control record's odds, limits, options and run totals, or a team's final score,
// the stakes counted on it (action at each line, total or price, and the handles) and, in
// baseball, its starting pitcher.
FieldTable line_fields(const LineRecord& record);
// The wager field of that name in the layouts of `sport`'s wagers: the 17-byte legs' layout,
// or in baseball both the straight bets' and totals' and the parlays' (their names differ).
const NamedField* wager_field_named(Sport sport, std::string_view name);

}  // namespace tb
