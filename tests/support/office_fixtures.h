// Offices for the settlement's tests: the control records and the anchor, games of the run
// date with their scores, and the answers of a whole run.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/storage/odds_table.h"
#include "support/record_builders.h"
#include "support/test_office.h"

namespace tb::testing {

// An office for the run: the seven control records, the anchor and the accounts given.
void open_office(TestOffice& office, std::string_view collect_flags = "NNNN");
// Both team line records of a game of the run date.
void add_game(TestOffice& office, char sport, int odd_team, int odd_score, int even_score,
              Pitchers started = {}, std::string_view date = kRunDate);

// The sport odds table of the seven control records: the sport of the wager under test
// carries `collect_flags`, every other sport the opposite flags ("Y" for "N" and back), so
// a rule that takes another sport's flags (or odds) shows.
OddsTable odds_table(char wagered_sport, std::string_view collect_flags = "NNNN");

// The answers of a whole run: "D" or "C", the run date kept, "Y", "Y", "P", Enter at the end.
std::vector<std::string> full_run_script(char debit_credit = 'D');

}  // namespace tb::testing
