/*
 * Turns sport control records into a table of odds held in memory, so later lookups never go back
 * to the file. A record that cannot be read leaves its entry at zeros and its loaded flag false.
 * find still returns such an entry, so a caller must ask loaded to tell it from a real one.
 */
#include "common/storage/odds_table.h"

namespace tb {
namespace {

Odds odds_of(const LineRecord& control, line::OddsField field) {
  return {control.get(field.lay), control.get(field.take)};
}

// Anything but "Y", a blank included, counts as no.
bool collects(const LineRecord& control, TextField flag) { return control.get(flag) == "Y"; }

}  // namespace

SportOdds sport_odds_from(const LineRecord& control) {
  const Sport sport = Sport::of(control.get(line::sport_code));
  SportOdds odds;
  odds.straight = odds_of(control, line::straight_odds);
  odds.total = odds_of(control, line::total_odds);
  // Slot 0 is two teams, so five teams go to parlay[3], the last slot.
  for (int teams = 2; teams <= kMostParlayOddsTeams; ++teams)
    odds.parlay[teams - 2] = odds_of(control, line::parlay_odds(teams));
  if (!sport.is_hockey()) {
    for (int type = 1; type <= kTeaserPointTypes; ++type)
      for (int teams = 2; teams <= kMostTeaserTeams; ++teams)
        odds.teaser[type - 1][teams - 2] = odds_of(control, line::teaser_odds(type, teams));
  }
  if (sport.is_baseball()) odds.baseball_line = control.get(line::baseball_line);
  odds.straight_imbalance = control.get(line::straight_imbalance);
  odds.total_imbalance = control.get(line::total_imbalance);
  odds.collect_straight = collects(control, line::collect_straight);
  odds.collect_total = collects(control, line::collect_total);
  odds.collect_parlay = collects(control, line::collect_parlay);
  odds.collect_teaser = collects(control, line::collect_teaser);
  return odds;
}

const SportOdds* OddsTable::find(Sport sport) const {
  if (!sport.is_known()) return nullptr;
  return &entries_[sport.index()];
}

// at() throws std::out_of_range for a sport outside the table, before either array has changed.
void OddsTable::set(Sport sport, const SportOdds& odds) {
  entries_.at(sport.index()) = odds;
  loaded_.at(sport.index()) = true;
}

bool OddsTable::loaded(Sport sport) const { return sport.is_known() && loaded_[sport.index()]; }

OddsTable load_odds_table(LineFile& lines) {
  OddsTable table;
  LineRecord control;
  for (Sport sport : kSports)
    if (lines.read(control_key(sport), control).is_ok()) table.set(sport, sport_odds_from(control));
  return table;
}

}  // namespace tb
