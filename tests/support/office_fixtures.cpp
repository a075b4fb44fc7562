/*
 * Fills an office with the records a settlement test starts from and builds the matching odds
 * table. The office and the table take their control records from the same builder, so with equal
 * flags a sport has the same odds in both.
 */
#include "support/office_fixtures.h"

namespace tb::testing {

void open_office(TestOffice& office, std::string_view collect_flags) {
  for (char sport = '1'; sport <= '7'; ++sport) office.put(control_record(sport, collect_flags));
  office.put(anchor_record());
}

// The even team's number is the odd one's plus one: 101 plays 102.
void add_game(TestOffice& office, char sport, int odd_team, int odd_score, int even_score, Pitchers started,
              std::string_view date) {
  office.put(team_line(sport, date, odd_team, odd_score, started.odd));
  office.put(team_line(sport, date, odd_team + 1, even_score, started.even));
}

OddsTable odds_table(char wagered_sport, std::string_view collect_flags) {
  std::string opposite(collect_flags);
  // `NYNN` becomes `YNYY`.
  for (char& flag : opposite) flag = flag == 'Y' ? 'N' : 'Y';
  OddsTable table;
  for (char sport = '1'; sport <= '7'; ++sport)
    table.set(Sport(sport), sport_odds_from(control_record(sport, sport == wagered_sport ? collect_flags : opposite)));
  return table;
}

std::vector<std::string> full_run_script(char debit_credit) {
  return {std::string(1, debit_credit), "", "", "", "Y", "Y", "P", ""};
}

}  // namespace tb::testing
