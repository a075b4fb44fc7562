// The lines and totals a team has been offered at, each in a slot of its team record with
// the stakes taken at it. A new line takes the next free slot; a line offered before is
// found again and becomes current, so its stakes stay together. A team holds at most 8
// lines and 4 totals.
#pragma once

#include "common/records/current_offer.h"

namespace tb::wagers {

enum class SlotChange {
  kPosted,   // the current slot had nothing posted and now holds the value
  kFound,    // a slot already held the value; it is now current
  kNewSlot,  // the value went into a new slot, now current
  kRefused,  // every slot is taken: "Change Not Made", the record unchanged
};

// `line` in tenths, as signed; `total` in tenths.
SlotChange set_line(LineRecord& team, Amount line);
SlotChange set_total(LineRecord& team, Amount total);

// The slot that stakes taken at `line` (or `total`) are counted in: the slot holding it, the
// current one first. Another terminal may have moved the game since the operator saw it;
// a line no longer in any slot is put where a new line would go, without taking the
// current line from the one offered now (unless the current slot has none posted). 0 when
// every slot is taken.
int slot_for_line(LineRecord& team, Amount line);
int slot_for_total(LineRecord& team, Amount total);

// The line and the total that wager entry shows and takes a wager at: those of the current
// slots (current_offer.h, where the board reads them too), the placeholders read as their
// numbers.
Amount shown_line(const LineRecord& team);
Amount shown_total(const LineRecord& team);

}  // namespace tb::wagers
