#include "wagers/game_changes.h"

#include "common/records/team_pairing.h"
#include "wagers/line_change.h"
#include "wagers/line_slots.h"
#include "wagers/office_unit.h"

namespace tb::wagers {
namespace {

enum class Change { kMade, kRefused };

// Inside a unit: the team and, when it is on file, its opponent changed and rewritten.
// `partner_value` gives the opponent's value from the team as changed.
template <class SetSlot, class PartnerValue>
Change change_game(EntryFiles& files, Sport sport, int team_no, Amount value, SetSlot set_slot,
                   PartnerValue partner_value) {
  LineRecord team, partner;
  if (!files.lines.read(line_key(sport, files.sched_date, team_no), team).is_ok()) return Change::kMade;
  if (set_slot(team, value) == SlotChange::kRefused) return Change::kRefused;
  // A team not on file changes nothing, and its opponent is not changed without it.
  if (!files.lines.rewrite(team).is_ok()) return Change::kMade;
  std::string partner_key = line_key(sport, files.sched_date, int(partner_of(team_no)));
  if (!files.lines.read(partner_key, partner).is_ok()) return Change::kMade;
  if (set_slot(partner, partner_value(team)) == SlotChange::kRefused) return Change::kRefused;
  // Read just now inside the unit; were it gone, it would get nothing, as when not on file.
  files.lines.rewrite(partner).not_tested();
  return Change::kMade;
}

template <class SetSlot, class PartnerValue>
bool change_in_one_unit(EntryFiles& files, Sport sport, int team_no, Amount value, SetSlot set_slot,
                        PartnerValue partner_value) {
  Change change = Change::kMade;
  run_unit(files.office, [&] {
    change = change_game(files, sport, team_no, value, set_slot, partner_value);
    return change == Change::kMade;
  });
  return change == Change::kMade;
}

}  // namespace

bool change_line_of_game(EntryFiles& files, Sport sport, int team_no, Amount new_line) {
  return change_in_one_unit(files, sport, team_no, new_line, set_line,
                     [&](const LineRecord&) { return partner_line(new_line, sport.is_hockey()); });
}

bool change_total_of_game(EntryFiles& files, Sport sport, int team_no, Amount new_total) {
  return change_in_one_unit(files, sport, team_no, new_total, set_total,
                     [](const LineRecord& team) { return shown_total(team); });
}

}  // namespace tb::wagers
