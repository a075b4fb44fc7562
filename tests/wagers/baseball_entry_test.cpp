// Baseball at the counter: the money line or the run line of a side with its pitcher
// condition, a total at its posted price or twenty cents more on the other side, the
// counters at the current money line and total, and no line change or overlay.
#include <gtest/gtest.h>

#include "support/scripted_keys.h"
#include "support/wager_entry.h"

namespace tb::testing {
namespace {

// Reads back a baseball wager by its full key. The account is fixed at 1001 and the last key part
// at 1, so a test that uses this helper must enter its wager for that account.
CustRecord wager_of(TestOffice& office, int team_no) {
  return office.cust(wager_key(1001, kEntryDate, Sport('6'), team_no, 1));
}

// Each row bets 100 on one side and checks the stored type, prices and pitchers. The pitcher
// numbers go by home and visitor, not by the side bet: 901 with condition 2 still stores the home
// pitcher 18 in even_pitcher and leaves odd_pitcher 0. A condition that leaves a pitcher out
// expects 0 in that pitcher's field.
TEST(BaseballEntry, SidesCarryTheirPriceAndPitcherCondition) {
  struct Case {
    int team_no;
    char pitchers;
    std::string type;
    Amount ml_price, bb_line, home, visitor;
    const char* comment;
  } cases[] = {
      {902, '0', "SAC", -140, 0, 0, 0, "action: no pitcher"},
      {902, '1', "SLP", -140, 0, 18, 3, "both listed pitchers: home CUBS 18, visiting METS 3"},
      {901, '2', "SLH", 120, 0, 18, 0, "the home pitcher only"},
      {901, '3', "SLV", 120, 0, 0, 3, "the visitor pitcher only"},
      {905, ' ', "SLP", 0, -15, 48, 33, "a zero money line: the run line, both pitchers, nothing asked"},
  };
  for (const Case& c : cases) {
    // A new office for each row keeps the counters apart. 902 and 901 are each bet twice in the
    // table, and the handle of exactly 100 below holds only if no earlier row added to it.
    TestOffice office;
    open_entry_office(office);
    std::string sport = "1";
    auto run = run_wagers(office, one_visit(1001, {baseball_side(c.team_no, c.pitchers, 100)}), sport);
    EXPECT_FALSE(run.script_ended) << c.comment;
    CustRecord wager = wager_of(office, c.team_no);
    EXPECT_EQ(wager.get(cust::wager_type), c.type) << c.comment;
    EXPECT_EQ(wager.get(cust::ml_price), c.ml_price) << c.comment;
    // The sign is the first byte of the stored price, and a zero price, as for 905, must carry a
    // plus.
    EXPECT_EQ(wager.raw(cust::ml_price)[0], c.ml_price < 0 ? '-' : '+') << c.comment;
    EXPECT_EQ(wager.get(cust::bb_line), c.bb_line) << c.comment;
    EXPECT_EQ(wager.get(cust::even_pitcher), c.home) << c.comment;
    EXPECT_EQ(wager.get(cust::odd_pitcher), c.visitor) << c.comment;
    EXPECT_EQ(wager.raw(TextField{140, 3}), "   ") << c.comment << ": no odds and no total price";
    LineRecord team = office.line(line_key(kBaseball, kEntryDate, c.team_no));
    EXPECT_EQ(team.get(line::straight_handle), 100) << c.comment;
    // The money line counter takes the 100 for 905 too, although that bet is on the run line.
    EXPECT_EQ(team.get(line::ml_action(1)), 100) << c.comment;
  }
}

// The price on the side that was not posted is the posted one plus twenty with its sign turned:
// -130 becomes -110 and so +110, while +120 becomes +140 and so -140. A bet on the posted side
// keeps the price as it stands.
TEST(BaseballEntry, TotalsTakeThePostedPriceOrTwentyCentsMoreOnTheOtherSide) {
  struct Case {
    int team_no;
    char pitchers, over_under;
    std::string type;
    Amount price;
    // Over and under bets add to different counters, so the row carries the counter field itself
    // with the amount expected in it.
    std::vector<std::pair<LastDigitSignedField, Amount>> counters;
    const char* comment;
  } cases[] = {
      {901, '1', '1', "TLP", -130, {{line::bb_over_action(1), 60}}, "over at the -130 posted for over"},
      {902, '0', '2', "TAC", 110, {{line::bb_under_action(1), 60}}, "-130 over gives +110 under"},
      {905, '0', '1', "TAC", -140, {{line::bb_over_action(1), 60}}, "+120 under gives -140 over"},
      {906, '1', '2', "TLP", 120, {{line::bb_under_action(1), 60}}, "under at the +120 posted for under"},
  };
  for (const Case& c : cases) {
    TestOffice office;
    open_entry_office(office);
    std::string sport = "1";
    auto run = run_wagers(office, one_visit(1001, {baseball_total(c.team_no, c.pitchers, 60, c.over_under)}), sport);
    EXPECT_FALSE(run.script_ended) << c.comment;
    CustRecord wager = wager_of(office, c.team_no);
    EXPECT_EQ(wager.get(cust::wager_type), c.type) << c.comment;
    EXPECT_EQ(wager.get(cust::side_choice)[0], c.over_under) << c.comment;
    EXPECT_EQ(wager.get(cust::bb_total_price), c.price) << c.comment;
    // Both teams of a game carry the same total: 85 for 901 and 902, 75 for 905 and 906.
    EXPECT_EQ(wager.get(cust::bb_line), c.team_no < 905 ? 85 : 75) << c.comment;
    LineRecord team = office.line(line_key(kBaseball, kEntryDate, c.team_no));
    EXPECT_EQ(team.get(line::total_handle), 60) << c.comment;
    for (auto [counter, value] : c.counters) EXPECT_EQ(team.get(counter), value) << c.comment;
  }
}

// A posted -110 is the exception to the twenty cents: turned like the other prices it would give
// +90, but both sides must store -110.
TEST(BaseballEntry, EvenPriceIsKeptOnEitherSide) {
  TestOffice office;
  open_entry_office(office);
  add_schedule(office,
               "sport,date,team,name,total,money_line,total_price,price_side,pitcher\n"
               "6,261221,911,ROYALS,9,-105,-110,1,5\n"
               "6,261221,912,TWINS,9,-105,-110,1,6\n");
  std::string sport = "1";
  // One bet is under and the other over, so one of them falls on the side away from the posted
  // price, whichever side that is.
  auto run = run_wagers(office, one_visit(1001, {baseball_total(911, '0', 10, '2'), baseball_total(912, '0', 10, '1')}),
                        sport);
  ASSERT_FALSE(run.script_ended);
  EXPECT_EQ(wager_of(office, 911).get(cust::bb_total_price), -110);
  EXPECT_EQ(wager_of(office, 912).get(cust::bb_total_price), -110);
}

TEST(BaseballEntry, TotalsRefuseAHomeOrVisitorPitcherAndKeysFiveAndSixAreRefused) {
  TestOffice office;
  open_entry_office(office);
  std::string sport = "1";
  // Pitcher conditions 2 and 3 are each refused and their message passed with Enter, then 1 is
  // taken, with 50 on the over. At the function keys 5 and 6 are refused before 7 finishes the
  // wager.
  Typed typed{"2", "6", "901", "2", "", "3", "", "1", "50", "1", "5", "6", "7"};
  auto run = run_wagers(office, one_visit(1001, {typed}), sport);
  ASSERT_FALSE(run.script_ended);
  auto accepts = accepts_of(run.transcript);
  // The list of accepts counts from 0 and rows_at_accept_of from 1, so index 6 here and 7 below
  // are the same accept, the Enter after the first refusal.
  EXPECT_EQ(accepts[6], "at 19,57 width 1");
  EXPECT_EQ(rows_at_accept_of(run.transcript, 7)[18],
            row_of({{13, "Over/Under Requires"}, {33, " Action Bet .. Re-Enter"}}));
  EXPECT_EQ(accepts[12], "at 18,76 width 1") << "5 shows the function keys again";
  EXPECT_EQ(accepts[13], "at 18,76 width 1") << "and so does 6";
  // The P at the end of the type shows that the condition stored is the accepted 1, not a refused
  // 2 or 3.
  EXPECT_EQ(wager_of(office, 901).get(cust::wager_type), "TLP");
}

}  // namespace
}  // namespace tb::testing
