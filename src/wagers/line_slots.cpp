/*
 * Keeps the posted lines and totals of a team record in numbered slots, with one field for the
 * current slot and one for how many are used. Both kinds run through the same code, each described
 * by a SlotKind of fields and accessors. Changes touch only the record in memory; the caller must
 * rewrite it to the file.
 */
#include "wagers/line_slots.h"

namespace tb::wagers {
namespace {

// The slot fields of one kind: lines (8 slots) or totals (4).
struct SlotKind {
  int most;
  std::string_view placeholder;
  DigitsField current, used;
  int (*current_slot)(const LineRecord&);
  std::string_view (*raw)(const LineRecord&, int);
  Amount (*value)(const LineRecord&, int);
  void (*store)(LineRecord&, int, Amount);
};

const SlotKind kLines{
    int(line::kLineSlots), line::kNoLine, line::cur_line_slot, line::line_slots_used, current_line_slot,
    [](const LineRecord& r, int k) { return r.raw(line::slot_line(k)); },
    [](const LineRecord& r, int k) { return r.get(line::slot_line(k)); },
    [](LineRecord& r, int k, Amount v) { r.set(line::slot_line(k), v); },
};
const SlotKind kTotals{
    int(line::kTotalSlots), line::kNoTotal, line::cur_total_slot, line::total_slots_used, current_total_slot,
    [](const LineRecord& r, int k) { return r.raw(line::slot_total(k)); },
    [](const LineRecord& r, int k) { return r.get(line::slot_total(k)); },
    [](LineRecord& r, int k, Amount v) { r.set(line::slot_total(k), v); },
};

int current_slot(const LineRecord& team, const SlotKind& kind) { return kind.current_slot(team); }

SlotChange set_slot(LineRecord& team, const SlotKind& kind, Amount value) {
  int current = current_slot(team, kind);
  int used = int(team.get(kind.used));
  // The raw text is compared because a placeholder also reads as a number and would pass for a
  // real value.
  if (kind.raw(team, current) == kind.placeholder) {
    kind.store(team, current, value);
    // The slot now holds a line, so the next new line must not take it again.
    if (used < current) team.set(kind.used, current);
    return SlotChange::kPosted;
  }
  // Bounded by both counts, so a used count above the maximum cannot reach past the last slot.
  for (int k = 1; k <= used && k <= kind.most; ++k) {
    if (kind.raw(team, k) != kind.placeholder && kind.value(team, k) == value) {
      team.set(kind.current, k);
      return SlotChange::kFound;
    }
  }
  // With 8 lines used, 9 exceeds 8 and the change is refused before any field is written.
  if (used + 1 > kind.most) return SlotChange::kRefused;
  kind.store(team, used + 1, value);
  team.set(kind.used, used + 1);
  team.set(kind.current, used + 1);
  return SlotChange::kNewSlot;
}

// Finds a slot without moving the offer: with slot 2 current and 3 used, a new value goes to slot
// 4, 4 is returned and 2 is current again.
int slot_for(LineRecord& team, const SlotKind& kind, Amount value) {
  int current = current_slot(team, kind);
  if (kind.value(team, current) == value) return current;
  if (set_slot(team, kind, value) == SlotChange::kRefused) return 0;
  int slot = current_slot(team, kind);
  if (slot != current) team.set(kind.current, current);
  return slot;
}

}  // namespace

int slot_for_line(LineRecord& team, Amount line) { return slot_for(team, kLines, line); }
int slot_for_total(LineRecord& team, Amount total) { return slot_for(team, kTotals, total); }

SlotChange set_line(LineRecord& team, Amount line) { return set_slot(team, kLines, line); }
SlotChange set_total(LineRecord& team, Amount total) { return set_slot(team, kTotals, total); }

Amount shown_line(const LineRecord& team) { return kLines.value(team, current_slot(team, kLines)); }
Amount shown_total(const LineRecord& team) { return kTotals.value(team, current_slot(team, kTotals)); }

}  // namespace tb::wagers
