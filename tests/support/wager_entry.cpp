/*
 * Sets up an office for wager entry and composes the lines an operator types there. The wager
 * verbs each return the answers for one wager; one_visit and day_of_visits wrap them in the date
 * dialog, accounts and recaps, and run_wagers feeds the finished script to the program. Answers
 * are matched to fields purely by position, so one line too many or too few shifts all that follow
 * into the wrong fields.
 */
#include "support/wager_entry.h"

#include <sstream>

#include "common/records/cust_record.h"
#include "support/office_fixtures.h"
#include "tools/office_tools.h"
#include "wagers/wagers.h"

namespace tb::testing {
namespace {

// An empty column is a value the row does not give. The baseball games show both forms: 901 has a
// money line of +120 and no run line, 905 a money line of 0 with run line -1.5.
constexpr std::string_view kSchedule =
    "sport,date,team,name,line,total,money_line,run_line,total_price,price_side,pitcher\n"
    "1,261221,501,LAKERS,-4.5,221.5,,,,,\n"
    "1,261221,502,CELTICS,+4.5,221.5,,,,,\n"
    "1,261221,503,KNICKS,+2,210,,,,,\n"
    "1,261221,504,BULLS,-2,210,,,,,\n"
    "3,261221,101,JETS,+3,44.5,,,,,\n"
    "3,261221,102,PATRIOTS,-3,44.5,,,,,\n"
    "3,261221,103,BEARS,-7,38,,,,,\n"
    "3,261221,104,PACKERS,+7,38,,,,,\n"
    "3,261221,105,GIANTS,+1,41,,,,,\n"
    "3,261221,106,EAGLES,-1,41,,,,,\n"
    "6,261221,901,METS,,8.5,+120,,-130,1,3\n"
    "6,261221,902,CUBS,,8.5,-140,,-130,1,18\n"
    "6,261221,905,DODGERS,,7.5,0,-1.5,+120,2,33\n"
    "6,261221,906,GIANTS,,7.5,0,+1.5,+120,2,48\n"
    "7,261221,301,RANGERS,-1.5,5.5,,,,,\n"
    "7,261221,302,BRUINS,+1,5.5,,,,,\n";

std::string text(Amount value) { return std::to_string(value); }

}  // namespace

// Meant for a new office, once: put refuses a second record under a key already there. To add
// games later, call add_schedule alone.
void open_entry_office(TestOffice& office, Amount straight_imbalance, Amount total_imbalance) {
  for (char sport = '1'; sport <= '7'; ++sport) {
    LineRecord control = control_record(sport);
    control.set(line::straight_imbalance, straight_imbalance);
    control.set(line::total_imbalance, total_imbalance);
    office.put(control);
  }
  office.put(anchor_record());
  for (int acct : {100, 101, 110, 111, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009})
    office.put(account(acct, 0));
  add_schedule(office, kSchedule);
}

void add_schedule(TestOffice& office, std::string_view csv) {
  std::istringstream in{std::string(csv)};
  load_schedule(office.office(), in);
}

TestOffice::Run run_wagers(TestOffice& office, const std::vector<std::string>& script, std::string& sport,
                           std::string_view date) {
  CallParameters params{"  ", std::string(date), sport, ""};
  // The program works on params by reference, so the sport it leaves can be copied back below.
  // That also happens when the script runs out, as run returns normally then.
  TestOffice::Run run = office.run([&](Platform& p) { wagers::take_wagers(p, params); }, script);
  sport = params.sport;
  return run;
}

Typed one_visit(int acct_no, const std::vector<Typed>& wagers) { return day_of_visits({{acct_no, wagers}}); }

// One visit by account 1001 with straight('3', 101, 50) gives Y, 1001, 1, 3, 101, 50, 7, 9, an
// empty line for the recap page, 9999.
Typed day_of_visits(const std::vector<Visit>& visits) {
  Typed typed{"Y"};
  for (const Visit& visit : visits) {
    typed.push_back(text(visit.acct_no));
    for (const Typed& wager : visit.wagers) typed.insert(typed.end(), wager.begin(), wager.end());
    typed.push_back("9");
    for (int page = 1; page <= visit.recap_pages; ++page) typed.push_back("");
  }
  typed.push_back("9999");
  return typed;
}

// The braces turn the char into a one-character string; text(sport) would give its character code,
// 51 for '3'.
Typed straight(char sport, int team_no, Amount stake) { return {"1", {sport}, text(team_no), text(stake), "7"}; }

Typed layoff_straight(char sport, int team_no, Amount stake) {
  return {"1", {sport}, text(team_no), "", text(stake), "7"};
}

Typed total(char sport, int team_no, Amount stake, char over_under) {
  return {"2", {sport}, text(team_no), text(stake), {over_under}, "7"};
}

Typed baseball_side(int team_no, char pitchers, Amount stake) {
  Typed typed{"1", "6", text(team_no)};
  // A blank means no pitcher question is asked, so no line may be typed for it.
  if (pitchers != ' ') typed.push_back({pitchers});
  typed.insert(typed.end(), {text(stake), "7"});
  return typed;
}

Typed baseball_total(int team_no, char pitchers, Amount stake, char over_under) {
  return {"2", "6", text(team_no), {pitchers}, text(stake), {over_under}, "7"};
}

// There must be at least one leg, since legs[0] is read unchecked; the same holds for teaser and
// baseball_parlay. The stake is typed once, with the first leg and before its choice.
Typed parlay(const std::vector<LegTyped>& legs, Amount stake) {
  Typed typed{"3", text(Amount(legs.size()))};
  const LegTyped& first = legs[0];
  typed.insert(typed.end(), {{first.sport}, text(first.team_no), text(stake), {first.choice}, "7"});
  for (std::size_t j = 1; j < legs.size(); ++j)
    typed.insert(typed.end(), {{legs[j].sport}, text(legs[j].team_no), {legs[j].choice}, "7"});
  return typed;
}

Typed teaser(const std::vector<LegTyped>& legs, char points, Amount stake) {
  Typed typed{"4", text(Amount(legs.size()))};
  const LegTyped& first = legs[0];
  // The points answer comes between the first sport and its team. The choice of a leg is not used
  // here.
  typed.insert(typed.end(), {{first.sport}, {points}, text(first.team_no), text(stake), "7"});
  for (std::size_t j = 1; j < legs.size(); ++j) typed.insert(typed.end(), {{legs[j].sport}, text(legs[j].team_no), "7"});
  return typed;
}

Typed baseball_parlay(const std::vector<LegTyped>& legs, Amount stake) {
  Typed typed{"3", text(Amount(legs.size()))};
  const LegTyped& first = legs[0];
  // Here the choice, a pitcher answer, comes before the stake, the reverse of parlay. The sport
  // typed is 6 whatever the leg says.
  typed.insert(typed.end(), {"6", text(first.team_no), {first.choice}, text(stake), "7"});
  for (std::size_t j = 1; j < legs.size(); ++j)
    typed.insert(typed.end(), {"6", text(legs[j].team_no), {legs[j].choice}, "7"});
  return typed;
}

Typed round_robin(const std::vector<LegTyped>& games, Amount stake, char including_all, char accept) {
  Typed typed{"5", text(Amount(games.size()))};
  for (std::size_t g = 0; g < games.size(); ++g) {
    typed.insert(typed.end(), {{games[g].sport}, text(games[g].team_no), {games[g].choice}});
    // The stake follows the first game's choice and is not repeated. No function key 7 is typed,
    // so three games make 14 lines: 2 to open, 9 for the games, 1 stake and 2 closing answers.
    if (g == 0) typed.push_back(text(stake));
  }
  typed.insert(typed.end(), {{including_all}, {accept}});
  return typed;
}

}  // namespace tb::testing
