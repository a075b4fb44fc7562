// A day at the counter from the first wager to the posted balances: wagers of every kind
// typed through wager entry, the scores typed through the ledger, the date settled, and
// every balance checked against the payout the office's rules give for it.
#include <gtest/gtest.h>

#include "ledger/ledger.h"
#include "settle/settle.h"
#include "support/office_fixtures.h"
#include "support/scripted_keys.h"
#include "support/wager_entry.h"

namespace tb::testing {
namespace {

// Positive when the bettor has won and negative when he has lost, as 1002's -55 shows; layoff
// account 101 is counted the other way round.
Amount balance_of(TestOffice& office, int acct_no) { return office.cust(master_key(acct_no)).get(cust::balance); }

// The typed answers run between an opening Y and a closing 999, which stands where the next team
// number would.
void type_scores(TestOffice& office, char sport, const std::vector<std::string>& typed) {
  CallParameters params{"06", std::string(kEntryDate), std::string(1, sport), " "};
  std::vector<std::string> script{"Y"};
  script.insert(script.end(), typed.begin(), typed.end());
  script.push_back("999");
  auto run = office.run([&](Platform& p) { ledger::ledger(p, params); }, script);
  ASSERT_FALSE(run.script_ended) << "scores of sport " << sport;
}

// The sport is left blank and one run grades the wagers of every sport played here, so all the
// scores must be typed before it.
void settle_the_date(TestOffice& office) {
  CallParameters params{"  ", std::string(kEntryDate), " ", " "};
  auto run = office.run([&](Platform& p) { settle::settle(p, params); }, full_run_script('D'));
  ASSERT_FALSE(run.script_ended);
}

TEST(WagerDay, EveryKindTakenScoredAndSettledPaysWhatTheRulesGive) {
  TestOffice office;
  open_entry_office(office);
  // Starts at 7 so that the 1 found afterwards must come from the wagers typed, not from the value
  // passed in.
  std::string sport = "7";
  auto run = run_wagers(
      office,
      day_of_visits({
          {1001, {straight('1', 501, 100)}},
          {1002, {total('1', 502, 50, '1')}},
          {1003, {parlay({{'1', 501}, {'3', 101}}, 100)}},
          {1004, {teaser({{'3', 102}, {'3', 103}}, '1', 110)}},
          {1005, {baseball_side(902, '0', 140)}},
          {1006, {parlay({{'1', 501}, {'1', 503}, {'3', 101}, {'3', 104}, {'3', 105}, {'7', 301}}, 10)}},
          {1007, {baseball_side(905, ' ', 110)}},
          {1008, {baseball_total(901, '1', 130, '2')}},
          {1009, {round_robin({{'1', 501}, {'1', 503}, {'3', 105}}, 10, 'Y')}, 2},
          {101, {layoff_straight('1', 502, 100)}},
      }),
      sport);
  ASSERT_FALSE(run.script_ended);
  EXPECT_EQ(sport, "1") << "the sport last typed (the layoff's NBA) goes back to the caller";
  LineRecord lakers = office.line(line_key(Sport('1'), kEntryDate, 501));
  EXPECT_EQ(lakers.get(line::straight_handle), 100);
  // Each share drops its remainder: 10 / 6 counts 1 and 10 / 3 counts 3. The round robin puts
  // LAKERS in two 2-team parlays and in the 3-team one, so 50 + 1 + 5 + 5 + 3 = 64.
  EXPECT_EQ(lakers.get(line::parlay_handle), 64) << "shares 100/2, 10/6 and the round robin's 5, 5 and 3";
  EXPECT_EQ(lakers.get(line::slot_line_action(1)), 164) << "the straight stake and every side share";
  LineRecord celtics = office.line(line_key(Sport('1'), kEntryDate, 502));
  EXPECT_EQ(celtics.get(line::total_handle), 50);
  EXPECT_EQ(celtics.get(line::slot_total_action(1)), 50) << "over at the first total";
  EXPECT_EQ(celtics.get(line::straight_handle), 100);
  EXPECT_EQ(celtics.get(line::slot_line_action(1)), -100) << "the layoff's stake comes off the line action";
  type_scores(office, '1', {"501", "110", "100", "503", "99", "90"});
  type_scores(office, '3', {"101", "20", "21", "103", "24", "20", "105", "17", "14"});
  // Baseball takes a further number after each team's runs, so these games end 3 to 5 and 6 to 2.
  type_scores(office, '6', {"901", "3", "3", "5", "18", "905", "6", "33", "2", "48"});
  type_scores(office, '7', {"301", "4", "1"});
  settle_the_date(office);

  // For 1004 the 6 teaser points turn PATRIOTS -3 into +3 and BEARS -7 into -1, and they win by 1
  // and by 4. For 1009 the parlays add up to 3 x 28 + 62 = 146. For 101 a lost 100 costs 100 x 11
  // / 10 = 110, posted as +110.
  const struct {
    int acct_no;
    Amount balance;
    const char* rule;
  } expected[] = {
      {1001, 100, "LAKERS -4.5 win by 10: the stake is what the bettor wins"},
      {1002, -55, "over 221.5 on 210 loses the risk, 50 at 11.0/10"},
      {1003, 280, "LAKERS -4.5 and JETS +3 (lose by 1): 100 at the NBA's 10.0/28"},
      {1004, 100, "PATRIOTS -3 and BEARS -7 teased 6 points both win: 110 at 11.0/10"},
      {1005, 100, "CUBS -140 win: 140 x 100 / 140"},
      {1006, 420, "six winners at 1.0 to 42: the NBA's 5-team 1.0/22 carried on at 11.0/10"},
      {1007, 100, "DODGERS -1.5 win by 4: run line 110 x 10 / 11"},
      {1008, 143, "under 8.5 on 8 at +110 (-130 posted over): 130 x 110 / 100"},
      {1009, 146, "three winners, every parlay led by an NBA team: three 2-team parlays of 10 at 28 and the 3-team at 62"},
      {101, 110, "the layoff account loses 110 on CELTICS +4.5, counted with the other sign"},
  };
  for (const auto& e : expected) EXPECT_EQ(balance_of(office, e.acct_no), e.balance) << e.acct_no << ": " << e.rule;
}

}  // namespace
}  // namespace tb::testing
