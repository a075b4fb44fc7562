// What a team is offered at now: the line, total and prices in the slots its record names
// as current, and how often each was changed (a change takes a new slot; going back to a
// line offered before takes none). A slot digit outside the slots there are counts as the
// first, so a damaged digit never reaches the bytes of another field.
#pragma once

#include <optional>

#include "common/records/line_record.h"

namespace tb {

// The current slots themselves (wager entry counts its stakes in them).
int current_line_slot(const LineRecord& team);
int current_total_slot(const LineRecord& team);
int current_ml_slot(const LineRecord& team);            // baseball
int current_bb_total_slot(const LineRecord& team);      // baseball
int current_total_price_entry(const LineRecord& team);  // baseball

// Sports other than baseball; none while the slot holds its placeholder ("+888", "8888").
std::optional<Amount> current_line(const LineRecord& team);   // the spread, in tenths
std::optional<Amount> current_total(const LineRecord& team);  // in tenths
int line_changes(const LineRecord& team);
int total_changes(const LineRecord& team);

// Baseball. A money line of 0 means the run line is used.
Amount current_money_line(const LineRecord& team);
Amount current_baseball_total(const LineRecord& team);  // in tenths of a run; 0: none posted
struct TotalPrice {
  Amount price;  // -110
  int side;      // the side it is posted for: 1 over, 2 under
};
TotalPrice current_total_price(const LineRecord& team);
int money_line_changes(const LineRecord& team);
int baseball_total_changes(const LineRecord& team);

}  // namespace tb
