/*
 * Reads a team's present offer in two steps: a digit in the record names the current slot, then
 * the line, total or price is read from that slot. Both the slot digit and the count of slots used
 * are forced into range first, so the slot functions return numbers from 1 up to the slots there
 * are. The spread and total can be absent; the baseball values come back as stored, zero included.
 */
#include "common/records/current_offer.h"

#include <algorithm>

namespace tb {
namespace {

// Slots count from 1, so a digit of 0 falls back to slot 1 just as one above the last slot does.
int slot_in(const LineRecord& team, DigitsField current, std::size_t slots) {
  const int k = int(team.get(current));
  return k >= 1 && k <= int(slots) ? k : 1;
}

// Slots in use, less the first: every further slot is a change.
int changes(const LineRecord& team, DigitsField used, std::size_t slots) {
  // Three slots used means two changes. A count of 0 is raised to 1 and gives no changes, and one
  // past the last slot gives one less than the slots there are.
  return int(std::clamp<Amount>(team.get(used), 1, Amount(slots))) - 1;
}

}  // namespace

int current_line_slot(const LineRecord& team) { return slot_in(team, line::cur_line_slot, line::kLineSlots); }
int current_total_slot(const LineRecord& team) { return slot_in(team, line::cur_total_slot, line::kTotalSlots); }
int current_ml_slot(const LineRecord& team) { return slot_in(team, line::cur_ml_slot, line::kMoneyLineSlots); }
int current_bb_total_slot(const LineRecord& team) {
  return slot_in(team, line::cur_bb_total_slot, line::kBaseballTotalSlots);
}
int current_total_price_entry(const LineRecord& team) {
  return slot_in(team, line::cur_total_price, line::kTotalPrices);
}

std::optional<Amount> current_line(const LineRecord& team) {
  const SignDigitsField slot = line::slot_line(current_line_slot(team));
  // The placeholder is matched as raw text before the number is read; otherwise "+888" would pass
  // for a spread of 88.8.
  if (team.raw(slot) == line::kNoLine) return std::nullopt;
  return team.get(slot);
}

std::optional<Amount> current_total(const LineRecord& team) {
  const DigitsField slot = line::slot_total(current_total_slot(team));
  if (team.raw(slot) == line::kNoTotal) return std::nullopt;
  return team.get(slot);
}

int line_changes(const LineRecord& team) { return changes(team, line::line_slots_used, line::kLineSlots); }
int total_changes(const LineRecord& team) { return changes(team, line::total_slots_used, line::kTotalSlots); }

Amount current_money_line(const LineRecord& team) { return team.get(line::ml_price(current_ml_slot(team))); }

Amount current_baseball_total(const LineRecord& team) { return team.get(line::bb_total(current_bb_total_slot(team))); }

TotalPrice current_total_price(const LineRecord& team) {
  // One entry number serves both reads, so the price stays paired with the side it was posted for.
  const int k = current_total_price_entry(team);
  return {team.get(line::total_price(k)), int(team.get(line::total_price_side(k)))};
}

int money_line_changes(const LineRecord& team) {
  return changes(team, line::ml_slots_used, line::kMoneyLineSlots);
}
int baseball_total_changes(const LineRecord& team) {
  return changes(team, line::bb_total_slots_used, line::kBaseballTotalSlots);
}

}  // namespace tb
