/*
 * Copies the odds and tie flags of the sport control records into memory, so that they can be
 * looked up by sport code without reading the file again. load_sport_odds_table reads each record,
 * sport_odds_from converts it and set stores it; find then hands out a pointer into the table,
 * valid only as long as the table lives.
 */
#include "settle/sport_odds_table.h"

namespace tb::settlement {
namespace {

Odds odds_of(const LineRecord& control, line::OddsField field) {
  return {control.get(field.lay), control.get(field.take)};
}

bool collects(const LineRecord& control, TextField flag) { return control.get(flag) == "Y"; }

}  // namespace

SportOdds sport_odds_from(const LineRecord& control) {
  SportOdds odds;
  odds.straight = odds_of(control, line::straight_odds);
  for (int teams = 2; teams <= 5; ++teams) odds.parlay[teams - 2] = odds_of(control, line::parlay_odds(teams));
  // For sport 7 the teaser odds keep their zero defaults.
  if (control.get(line::sport_code) != "7") {
    for (int type = 1; type <= kTeaserPointTypes; ++type)
      for (int teams = 2; teams <= 6; ++teams)
        odds.teaser[type - 1][teams - 2] = odds_of(control, line::teaser_odds(type, teams));
  }
  odds.collect_straight = collects(control, line::collect_straight);
  odds.collect_total = collects(control, line::collect_total);
  odds.collect_parlay = collects(control, line::collect_parlay);
  odds.collect_teaser = collects(control, line::collect_teaser);
  return odds;
}

const SportOdds* SportOddsTable::find(char sport) const {
  // Codes are characters: '3' gives index 2, and the range test keeps the unchecked index inside
  // the array.
  if (sport < '1' || sport > '7') return nullptr;
  return &entries_[sport - '1'];
}

void SportOddsTable::set(char sport, const SportOdds& odds) { entries_.at(sport - '1') = odds; }

SportOddsTable load_sport_odds_table(LineFile& lines) {
  SportOddsTable table;
  LineRecord control;
  // After a failed read find still returns an entry, with zero odds and all flags false.
  for (char sport = '1'; sport <= '7'; ++sport)
    if (lines.read(control_key(sport), control).is_ok()) table.set(sport, sport_odds_from(control));
  return table;
}

}  // namespace tb::settlement
