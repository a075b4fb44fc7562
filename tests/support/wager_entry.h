// An office to take wagers in, and the answers an operator types at wager entry, in the
// office's words: a straight bet, a total, a parlay with its legs, a round robin. Each verb
// gives the lines typed, one per field, from the wager choice on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/test_office.h"

namespace tb::testing {

inline constexpr std::string_view kEntryDate = "261221";

// The schedule of these tests for 26/12/21 (lines, totals, prices as posted):
//   NBA      501 LAKERS -4.5 / 502 CELTICS +4.5, total 221.5; 503 KNICKS +2 / 504 BULLS -2, 210
//   NFL      101 JETS +3 / 102 PATRIOTS -3, 44.5; 103 BEARS -7 / 104 PACKERS +7, 38;
//            105 GIANTS +1 / 106 EAGLES -1, 41
//   baseball 901 METS +120 (pitcher 3) / 902 CUBS -140 (pitcher 18), total 8.5 at -130 over;
//            905 DODGERS run line -1.5 (33) / 906 GIANTS +1.5 (48), total 7.5 at +120 under
//   hockey   301 RANGERS -1.5 / 302 BRUINS +1, 5.5
// Accounts 0100, 0101, 0110, 0111 and 1001 to 1009, every balance 0.
// `straight_imbalance`, `total_imbalance`: the warning amounts of every sport.
void open_entry_office(TestOffice& office, Amount straight_imbalance = 999999, Amount total_imbalance = 999999);

// Team records from schedule rows (the columns of the schedule files, header included).
void add_schedule(TestOffice& office, std::string_view csv);

// Wager entry for the schedule date on the scripted terminal; `sport` is the parameter,
// changed as the program leaves it.
TestOffice::Run run_wagers(TestOffice& office, const std::vector<std::string>& script, std::string& sport,
                           std::string_view date = kEntryDate);

using Typed = std::vector<std::string>;

// "Y" to the date dialog, the account, what it bets, "9" to leave it with its recap and
// Enter, then 9999.
Typed one_visit(int acct_no, const std::vector<Typed>& wagers);

// "Y" to the date dialog, then each account with what it bets and its recap, then 9999.
struct Visit {
  int acct_no;
  std::vector<Typed> wagers;
  int recap_pages = 1;  // each page after the first is answered at its "Enter to Continue"
};
Typed day_of_visits(const std::vector<Visit>& visits);

// Choice 1, sport, team, stake, function key 7.
Typed straight(char sport, int team_no, Amount stake);
// The same for a layoff account: the caution after the team number is answered.
Typed layoff_straight(char sport, int team_no, Amount stake);
// Choice 2, sport, team, stake, "1" over or "2" under, function key 7.
Typed total(char sport, int team_no, Amount stake, char over_under);
// A baseball side: choice 1, sport 6, team, the pitcher answer (none on a run line: pass
// ' '), stake, key 7.
Typed baseball_side(int team_no, char pitchers, Amount stake);
// A baseball total: choice 2, sport 6, team, pitcher answer, stake, over/under, key 7.
Typed baseball_total(int team_no, char pitchers, Amount stake, char over_under);

struct LegTyped {
  char sport;
  int team_no;
  char choice = '0';  // parlays: "0" side, "1" over, "2" under; baseball: the pitcher answer
};
// Choice 3, the count, the first leg with the stake and key 7, then every further leg with key 7.
Typed parlay(const std::vector<LegTyped>& legs, Amount stake);
// Choice 4, the count, the first sport, the points answer 1-3, its team, stake, key 7, then the legs.
Typed teaser(const std::vector<LegTyped>& legs, char points, Amount stake);
// Choice 3 on baseball: each leg with its pitcher answer.
Typed baseball_parlay(const std::vector<LegTyped>& legs, Amount stake);
// Choice 5, the number of games, each game with its side, the stake after the first,
// "Including All" and "1" to accept (or "9" to cancel).
Typed round_robin(const std::vector<LegTyped>& games, Amount stake, char including_all, char accept = '1');

}  // namespace tb::testing
