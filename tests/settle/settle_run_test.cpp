/*
 * Runs the whole settlement through its dialog on a scripted terminal and checks the stored
 * records, the final screen and the order of the questions. A test fills an office with control
 * records, accounts, games and wagers, feeds the answers to the run, then reads the office back.
 * An answer list that is too short freezes the dialog for inspection, and script_ended tells that
 * case from a run that returned by itself. Wager status is the main trace: 0 is open, 8 is graded
 * and 9 is posted to the balance. Where the ready-made scored game or control records would spoil
 * the case, a test builds a second, fresh office.
 */
#include <gtest/gtest.h>

#include <regex>

#include "settle/settle.h"
#include "support/office_fixtures.h"

namespace tb::testing {
namespace {

// The date is captured by value, so the returned callable stays valid after this call. Only the
// date parameter is filled in; the other three are passed as blanks.
auto settle_on(std::string date = std::string(kRunDate)) {
  return [date](Platform& platform) { settle::settle(platform, {"  ", date, " ", " "}); };
}

// The answer positions of the run, in order, from the transcript ("8,41").
std::vector<std::string> accept_positions(const std::string& transcript) {
  std::vector<std::string> positions;
  // The transcript logs a line for an answer with its number and position; the one capture group
  // keeps the row and column, as in "8,41".
  std::regex accept("--- accept \\d+ at (\\d+,\\d+) ");
  // A default-constructed iterator is the end marker, so a transcript without answers gives an
  // empty list.
  for (std::sregex_iterator it(transcript.begin(), transcript.end(), accept), end; it != end; ++it)
    positions.push_back((*it)[1]);
  return positions;
}

// Reads the wager again from the office by its key, because the record held by the test still has
// the status from before the run. The copy into a string keeps the text beyond the life of the
// temporary record.
std::string status_of(TestOffice& office, const CustRecord& wager) {
  return std::string(office.cust(wager.get(cust::cust_key)).get(cust::wager_status));
}

// Accounts with different openings and dates, so that a balance or date written to the wrong
// account shows. The opening balances add up to 750, which the screen totals of the first test
// rely on.
class SettleRun : public ::testing::Test {
 protected:
  void SetUp() override {
    open_office(office);
    office.put(account(1, 1000, 0));
    office.put(account(2, -500, 9000, "261101"));
    office.put(account(3, 250));  // no wager in the run
    office.put(account(101, 0));  // a layoff account
    add_game(office, '3', 1, 24, 20);  // 001 beats 002 by 4
  }
  TestOffice office;
};

TEST_F(SettleRun, SettlesTheDateEndToEnd) {
  CustRecord won = straight_bet({.acct_no = 1}, '3', 1, -35, 100);               // +100
  CustRecord lost = straight_bet({.acct_no = 2}, '3', 2, +35, 100);              // -110
  CustRecord layoff = straight_bet({.acct_no = 101}, '3', 1, 0, 200);            // +200, the other way
  CustRecord other_date = straight_bet({.acct_no = 1, .date = "261222"}, '3', 1, -35, 100);
  // Needs sequence 2 because account 1 already has a wager of this date. Its stake is zero, so the
  // later check looks at the status and not at an amount.
  CustRecord zero_stake = straight_bet({.acct_no = 1, .seq = 2}, '3', 1, -35, 0);
  zero_stake.put_raw(cust::wager_status, "5");
  for (const auto& r : {won, lost, layoff, other_date, zero_stake}) office.put(r);

  // The answer C at the first question turns the totals and the screen amounts round; the account
  // balances below are posted with their own sign.
  auto run = office.run(settle_on(), full_run_script('C'));
  ASSERT_FALSE(run.script_ended);

  EXPECT_EQ(office.cust(won.get(cust::cust_key)).get(cust::result_amount), 100);
  EXPECT_EQ(office.cust(lost.get(cust::cust_key)).get(cust::result_amount), -110);
  EXPECT_EQ(status_of(office, won), "9");
  EXPECT_EQ(status_of(office, layoff), "9");
  EXPECT_EQ(status_of(office, other_date), "0") << "a wager of another date is not touched";
  EXPECT_EQ(status_of(office, zero_stake), "5") << "status 5 is never graded";

  // 1000 + 100 = 1100. The activity field takes the amount of this run, and the as-of date moves
  // to the run date.
  CustRecord one = office.cust(master_key(1));
  EXPECT_EQ(one.get(cust::balance), 1100);
  EXPECT_EQ(one.get(cust::last_activity), 100);
  EXPECT_EQ(one.get(cust::as_of_date), kRunDate);
  CustRecord two = office.cust(master_key(2));
  // The loss goes into both amounts: -500 - 110 = -610 and 9000 - 110 = 8890.
  EXPECT_EQ(two.get(cust::balance), -610);
  EXPECT_EQ(two.get(cust::ytd_amount), 8890);
  CustRecord three = office.cust(master_key(3));
  EXPECT_EQ(three.get(cust::balance), 250) << "an account without wagers keeps its balance";
  // The date and activity stay as they were too, so an account with a zero net result is not
  // stamped with the run date.
  EXPECT_EQ(three.get(cust::as_of_date), "261201");
  EXPECT_EQ(three.get(cust::last_activity), 0);
  EXPECT_EQ(office.cust(master_key(101)).get(cust::balance), -200) << "a layoff's result the other way";

  // Only ordinary accounts enter the totals; "C" reverses the results.
  LineRecord football = office.line(control_key(Sport('3')));
  // The two ordinary wagers put up 110 each. Their results make 100 - 110 = -10, stored as 10
  // after the reversal; the 200 of account 0101 is in neither figure.
  EXPECT_EQ(football.get(line::run_totals(line::kStraightWagered)), 220);
  EXPECT_EQ(football.get(line::run_totals(line::kStraightResult)), 10);

  // This Run: +100 - 110 - 200 = -210, shown the other way; Opening 1000 - 500 + 250 + 0.
  EXPECT_EQ(run.screen.text_at(22, 15, 40), "Wagers Processed    Amount W/L       210");
  EXPECT_EQ(run.screen.cell(22, 15).emphasis, Emphasis::kNormal);
  // The opening 750 is shown as -750. Before the reversal the closing is 750 - 210 = 540, hence
  // -540 two rows down.
  EXPECT_EQ(run.screen.text_at(17, 54, 19), "Opening:       -750");
  EXPECT_EQ(run.screen.text_at(18, 54, 19), "This Run:       210");
  EXPECT_EQ(run.screen.text_at(19, 54, 19), "Closing:       -540");
  EXPECT_EQ(run.screen.text_at(23, 15, 25), "Account Balances Updated ");
  EXPECT_EQ(run.screen.text_at(24, 15, 19), "Processing Complete");
  EXPECT_EQ(run.screen.cell(24, 15).emphasis, Emphasis::kBright);
  // In order: debit or credit, three parts of the date, the confirmation of the date, the
  // confirmation after the scores are loaded, process or cancel, and the last key at the end.
  EXPECT_EQ(accept_positions(run.transcript),
            (std::vector<std::string>{"8,41", "10,41", "10,44", "10,47", "13,46", "15,46", "17,33", "24,35"}));
}

// The layoff accounts are 0101 to 0110: each account at the edges wins 100 on 001 -3.5.
TEST(SettleLayoffs, OnlyAccounts0101To0110CountTheOtherWay) {
  TestOffice office;
  open_office(office);
  add_game(office, '3', 1, 24, 20);
  struct Case {
    int acct_no;
    Amount balance;
    const char* comment;
  };
  // Both edges are tested from inside and outside, so an off-by-one in either bound changes the
  // sign of one balance.
  const Case cases[] = {
      {100, 100, "0100 is an ordinary account"},
      {101, -100, "0101 is the first layoff account"},
      {110, -100, "0110 is the last layoff account"},
      {111, 100, "0111 is an ordinary account"},
  };
  for (const auto& c : cases) {
    office.put(account(c.acct_no, 0));
    office.put(straight_bet({.acct_no = c.acct_no}, '3', 1, -35, 100));
  }
  auto run = office.run(settle_on(), full_run_script('D'));
  ASSERT_FALSE(run.script_ended);
  for (const auto& c : cases) EXPECT_EQ(office.cust(master_key(c.acct_no)).get(cust::balance), c.balance) << c.comment;
  LineRecord football = office.line(control_key(Sport('3')));
  EXPECT_EQ(football.get(line::run_totals(line::kStraightWagered)), 220) << "0100 and 0111 only, 110 laid each";
  // The two ordinary accounts win 100 each. With D the sum keeps its sign.
  EXPECT_EQ(football.get(line::run_totals(line::kStraightResult)), 200);
  // The screen total does include the layoff accounts, unlike the sport totals above, so it comes
  // to zero here.
  EXPECT_EQ(run.screen.text_at(18, 54, 19), "This Run:         0") << "+100 - 100 - 100 + 100";
}

// A leg that drops out changes what is paid, and the run writes the new terms back into the wager
// record. Lines and lay odds are held in tenths: -40 is -4.0 and 100 is 10.0.
TEST_F(SettleRun, RewritesTheLoweredOddsTeasedLinesAndNoActionMarks) {
  add_game(office, '3', 3, 27, 20);
  add_game(office, '3', 5, 30, 10);
  add_game(office, '6', 1, 5, 3, {11, 22});
  add_game(office, '6', 3, 4, 4, {33, 44});
  // 001 -4.0 ties (24-20), 003 -3.0 and 005 -3.0 win: paid at the 2-team odds 10.0/26.
  CustRecord three_team = parlay({.acct_no = 1}, {'3', 1, '0', -40}, {{'3', 3, '0', -30}, {'3', 5, '0', -30}}, 30,
                                 100, 60);
  // 6 points: 001 -10.0 to -4.0 ties, 003 -9.0 to -3.0 wins, 005 -16.0 to -10.0 wins.
  CustRecord three_teaser = teaser({.acct_no = 1, .seq = 2}, {'3', 1, '0', -100},
                                   {{'3', 3, '0', -90}, {'3', 5, '0', -160}}, '0', 100, 100, 18);
  // A tie in 003/004 is no action: the parlay is paid on 001 at +150 alone.
  CustRecord bb = baseball_parlay({.acct_no = 2}, {{1, '0', 1500}, {4, '0', -1200}}, 100);
  for (const auto& r : {three_team, three_teaser, bb}) office.put(r);
  office.run(settle_on(), full_run_script());

  CustRecord p = office.cust(three_team.get(cust::cust_key));
  // The wager came in at 10.0/60 for three teams. With the tied leg out it is paid as two: 30 x 26
  // / 10.0 = 78.
  EXPECT_EQ(p.get(cust::lay_odds), 100);
  EXPECT_EQ(p.get(cust::take_odds), 26);
  EXPECT_EQ(p.get(cust::result_amount), 78);
  CustRecord t = office.cust(three_teaser.get(cust::cust_key));
  // The stored lines are the teased ones, 60 tenths higher: -100 becomes -40, -90 becomes -30 and
  // -160 becomes -100. A wager put through the teaser step twice would move them again.
  EXPECT_EQ(t.get(cust::wager_line), -40);
  EXPECT_EQ(t.get(cust::leg_line(1)), -30);
  EXPECT_EQ(t.get(cust::leg_line(2)), -100);
  // Down to two teams, the teaser is paid at 11.0/10: 100 x 10 / 11.0 is 90.9, and the fraction is
  // dropped.
  EXPECT_EQ(t.get(cust::lay_odds), 110);
  EXPECT_EQ(t.get(cust::result_amount), 90);
  CustRecord b = office.cust(bb.get(cust::cust_key));
  EXPECT_EQ(b.get(cust::bb_leg_side_choice(1)), "0");
  // The 9 in place of the side choice marks the leg without action. The first leg keeps its 0, and
  // 100 at +150 pays 150.
  EXPECT_EQ(b.get(cust::bb_leg_side_choice(2)), "9");
  EXPECT_EQ(b.get(cust::result_amount), 150);
  EXPECT_EQ(b.get(cust::wager_status), "9");
  EXPECT_EQ(office.line(control_key(Sport('6'))).get(line::run_totals(line::kParlayWagered)), 100);
}

TEST_F(SettleRun, StartsWithTheMarkerAndShowsTheDialog) {
  // One answer only, so the run stops while waiting at the date and the screen shows the dialog as
  // it stands there.
  auto run = office.run(settle_on(), {"D"});
  ASSERT_TRUE(run.script_ended);
  EXPECT_EQ(run.screen.cell(1, 1).ch, 0xFF);
  EXPECT_EQ(run.screen.cell(1, 2).ch, 0xFF);
  EXPECT_EQ(run.screen.text_at(1, 3, 8), "PROCESS/");
  EXPECT_EQ(run.screen.text_at(3, 63, 8), "26 12 21");
  // The left date is the one being edited, in three parts; the right one is the parameter date
  // with slashes.
  EXPECT_EQ(run.screen.text_at(10, 41, 26), "26 12 21          26/12/21");
  // Twelve columns cut the second word short; the brightness of the two words is what tells which
  // was chosen.
  EXPECT_EQ(run.screen.text_at(8, 54, 12), "Debit  Credi");
  EXPECT_EQ(run.screen.cell(8, 54).emphasis, Emphasis::kBright) << "the chosen word in bright";
  EXPECT_EQ(run.screen.cell(8, 61).emphasis, Emphasis::kNormal);
  EXPECT_EQ(run.screen.text_at(22, 15, 27), "Have You Saved Your Files ?");
}

TEST_F(SettleRun, AnswersThatRestartTheDialog) {
  struct Case {
    std::vector<std::string> script;
    std::vector<std::string> positions;
    const char* comment;
  };
  // The positions show the path through the dialog: a wrong letter repeats the same question,
  // while a refusal goes back to (8,41) and asks for the date again. In the second case the blank
  // answers after the refusal keep the 21st, not the 20th typed before it.
  const Case cases[] = {
      {{"d", "D", "", "", "", "Y", "Y", "P", ""},
       {"8,41", "8,41", "10,41", "10,44", "10,47", "13,46", "15,46", "17,33", "24,35"},
       "lower-case d is not an answer"},
      {{"D", "26", "12", "20", "N", "D", "", "", "", "Y", "Y", "P", ""},
       {"8,41", "10,41", "10,44", "10,47", "13,46", "8,41", "10,41", "10,44", "10,47", "13,46", "15,46", "17,33",
        "24,35"},
       "a refusal at (13,46) starts again from the parameter date"},
      {{"D", "", "", "", "Y", "N", "C", "", "", "", "Y", "Y", "X", "p", "P", ""},
       {"8,41", "10,41", "10,44", "10,47", "13,46", "15,46", "8,41", "10,41", "10,44", "10,47", "13,46", "15,46",
        "17,33", "17,33", "17,33", "24,35"},
       "a refusal at (15,46) loads the scores again; P or C is asked until given"},
  };
  // A new office for each case, since a settled wager at 9 would hide whether the next script
  // settles anything.
  for (const auto& c : cases) {
    TestOffice fresh;
    open_office(fresh);
    fresh.put(account(1, 0));
    add_game(fresh, '3', 1, 24, 20);
    CustRecord bet = straight_bet({}, '3', 1, 0, 100);
    fresh.put(bet);
    auto run = fresh.run(settle_on(), c.script);
    EXPECT_FALSE(run.script_ended) << c.comment;
    EXPECT_EQ(accept_positions(run.transcript), c.positions) << c.comment;
    // The bet is of the parameter date, so reaching 9 also proves that the date typed before a
    // refusal was dropped.
    EXPECT_EQ(status_of(fresh, bet), "9") << c.comment;
  }
}

TEST_F(SettleRun, ARefusedDateShowsTheParameterDateAgain) {
  // The script runs out just after the second D, which leaves the restarted date row on the
  // screen.
  auto run = office.run(settle_on(), {"D", "26", "12", "20", "N", "D"});
  ASSERT_TRUE(run.script_ended);
  EXPECT_EQ(run.screen.text_at(10, 59, 8), "26/12/21");
}

TEST_F(SettleRun, NoScoredGameIsAMandatoryExit) {
  // The fixture's office already holds a scored game, and one is enough to avoid this exit.
  TestOffice fresh;
  open_office(fresh);
  fresh.put(account(1, 0));
  add_game(fresh, '3', 1, 0, 0);  // not entered
  LineRecord blank = team_line('3', kRunDate, 3, 0);
  blank.put_raw(line::final_score, "   ");
  fresh.put(blank);
  LineRecord blank_opponent = team_line('3', kRunDate, 4, 0);
  blank_opponent.put_raw(line::final_score, "   ");
  fresh.put(blank_opponent);
  CustRecord bet = straight_bet({}, '3', 1, 0, 100);
  fresh.put(bet);
  // The last blank answers the exit prompt at (22,30). With a count of zero the run does not ask
  // at (15,46) or (17,33), so nothing is graded.
  auto run = fresh.run(settle_on(), {"D", "", "", "", "Y", ""});
  EXPECT_FALSE(run.script_ended);
  EXPECT_EQ(run.screen.text_at(22, 15, 15), "Manditory Exit ");
  EXPECT_EQ(run.screen.cell(22, 15).emphasis, Emphasis::kBright);
  EXPECT_EQ(run.screen.text_at(15, 60, 3), "  0");
  EXPECT_EQ(accept_positions(run.transcript).back(), "22,30");
  EXPECT_EQ(status_of(fresh, bet), "0");
}

TEST_F(SettleRun, CancelAfterLoadingGradesNothing) {
  CustRecord bet = straight_bet({.acct_no = 1}, '3', 1, 0, 100);
  office.put(bet);
  // C at (17,33) ends the run without a closing prompt, so the script needs no further answer.
  auto run = office.run(settle_on(), {"D", "", "", "", "Y", "Y", "C"});
  EXPECT_FALSE(run.script_ended);
  EXPECT_EQ(status_of(office, bet), "0");
  EXPECT_EQ(run.screen.text_at(15, 60, 3), "  1");
  EXPECT_EQ(run.screen.text_at(22, 15, 27), std::string(27, ' ')) << "the row-22 message blanked";
  // Cancelling does not undo the loading: the rebuilt score file stays, and only the wagers and
  // balances are left alone.
  ScoreFile scores(office.office());
  ScoreRecord game;
  EXPECT_TRUE(scores.read("3001", game).is_ok()) << "the score file was rebuilt";
  EXPECT_EQ(game.bytes(), "3001024020");
}

TEST_F(SettleRun, TheSameDateSettledTwice) {
  // At 0-0 the game gets no score record, so the first run leaves its wager open for the second.
  add_game(office, '3', 3, 0, 0);  // not scored yet
  CustRecord first = straight_bet({.acct_no = 1}, '3', 1, -35, 100);
  CustRecord later = straight_bet({.acct_no = 1}, '3', 3, -35, 100);
  // Account 2 takes the stored 50 without new grading: -500 + 50 = -450.
  CustRecord left_graded = straight_bet({.acct_no = 2}, '3', 1, 0, 50);  // graded by an earlier run
  left_graded.set(cust::result_amount, 50);
  left_graded.put_raw(cust::wager_status, "8");
  for (const auto& r : {first, later, left_graded}) office.put(r);

  office.run(settle_on(), full_run_script());
  EXPECT_EQ(status_of(office, first), "9");
  EXPECT_EQ(status_of(office, later), "0");
  EXPECT_EQ(status_of(office, left_graded), "9") << "a wager at 8 is posted by the next run";
  EXPECT_EQ(office.cust(master_key(1)).get(cust::balance), 1100);
  EXPECT_EQ(office.cust(master_key(2)).get(cust::balance), -450);

  LineFile lines(office.office());
  LineRecord team = office.line(line_key(Sport('3'), kRunDate, 3));
  // The even team stays at 0, so 003 wins by 30 and covers -3.5. Account 1 gains another 100 and
  // goes from 1100 to 1200.
  team.set(line::final_score, 30);
  EXPECT_TRUE(lines.rewrite(team).is_ok());
  auto second = office.run(settle_on(), full_run_script());
  EXPECT_EQ(status_of(office, later), "9");
  EXPECT_EQ(office.cust(master_key(1)).get(cust::balance), 1200);
  EXPECT_EQ(office.cust(master_key(2)).get(cust::balance), -450) << "posted once only";
  // Only the new win of 100 is in this run, shown the other way. Wagers already at 9 are not
  // counted again.
  EXPECT_EQ(second.screen.text_at(18, 54, 19), "This Run:      -100");
  // 110 from each run. The wager that came in at status 8 adds nothing here, though its result
  // reaches the balance.
  EXPECT_EQ(office.line(control_key(Sport('3'))).get(line::run_totals(line::kStraightWagered)), 220)
      << "each run adds its own totals";
}

// Each kind into its own run totals; sports 6 and 7 keep no teaser totals, so the bytes
// where the others keep them are never touched in their control records.
TEST_F(SettleRun, PostsEveryKindIntoItsRunTotals) {
  // The control records of sports 6 and 7 must have blank bytes before the run, so the office is
  // built by hand.
  TestOffice fresh;
  for (char sport = '1'; sport <= '7'; ++sport) {
    LineRecord control = control_record(sport);
    if (sport == '6' || sport == '7') control.put_raw(TextField{181, 18}, "");  // unused there: spaces
    fresh.put(control);
  }
  fresh.put(anchor_record());
  fresh.put(account(1, 0));
  add_game(fresh, '3', 1, 24, 20);
  add_game(fresh, '3', 3, 27, 20);
  add_game(fresh, '6', 1, 5, 3);
  add_game(fresh, '7', 1, 3, 2);
  fresh.put(total_bet({.seq = 1}, '3', 1, '1', 405, 100));  // 44 over 40.5: +100, laid 110
  // 6 points: -7.0 to -1.0 wins by 4, -10.0 to -4.0 wins by 7: +90 at 11.0/10, 50 a team.
  fresh.put(teaser({.seq = 2}, {'3', 1, '0', -70}, {{'3', 3, '0', -100}}, '0', 100, 110, 10));
  // The price of -110 pays 100 x 100 / 110 = 90.9, cut to 90. Here the stake itself counts as
  // wagered, so sport 6 shows 100 and not 110.
  fresh.put(baseball_total({}, 1, "TAC", '2', 85, -110, 100));  // 8 under 8.5: +90
  // Legs in two sports, to show the split: half of the 100 staked and half of the 260 won go to
  // sport 3 and half to sport 7.
  fresh.put(parlay({.seq = 3}, {'3', 1, '0', -30}, {{'7', 1, '0', -5}}, 100, 100, 26));  // +260
  fresh.run(settle_on(), full_run_script('D'));

  using enum line::RunTotal;
  struct Posted {
    char sport;
    line::RunTotal total;
    Amount amount;
  };
  // The teaser has both teams in sport 3, so its two halves meet there again as 100 and 90. The
  // zero for straight wagers shows that no other kind leaks into that total.
  const Posted posted[] = {
      {'3', kTotalWagered, 110}, {'3', kTotalResult, 100},   {'3', kTeaserWagered, 100}, {'3', kTeaserResult, 90},
      {'3', kParlayWagered, 50}, {'3', kParlayResult, 130},  {'3', kStraightWagered, 0}, {'6', kTotalWagered, 100},
      {'6', kTotalResult, 90},   {'7', kParlayWagered, 50},  {'7', kParlayResult, 130},
  };
  for (const auto& p : posted)
    EXPECT_EQ(fresh.line(control_key(Sport(p.sport))).get(line::run_totals(p.total)), p.amount)
        << "sport " << p.sport << " total " << int(p.total);
  // A zero amount posted here would turn the spaces into digits, so comparing raw bytes catches
  // even a posting of nothing.
  for (char sport : {'6', '7'})
    EXPECT_EQ(fresh.line(control_key(Sport(sport))).raw(TextField{181, 18}), std::string(18, ' ')) << "sport " << sport;
}

// Posting up to the missing 4000000000 and the balances after it would report a run done
// with sport 5's totals never posted: the run is refused whole instead.
TEST_F(SettleRun, AMissingControlRecordRefusesTheWholeRun) {
  TestOffice fresh;
  // The gap lies between the two sports with wagers. A run that posted in sport order and stopped
  // at the gap would leave sport 3 changed and sport 5 not.
  for (char sport : {'1', '2', '3', '5', '6', '7'}) fresh.put(control_record(sport));
  fresh.put(anchor_record());
  fresh.put(account(1, 0));
  add_game(fresh, '3', 1, 24, 20);
  add_game(fresh, '5', 1, 24, 20);
  CustRecord football = straight_bet({}, '3', 1, 0, 100), basketball = straight_bet({}, '5', 1, 0, 100);
  fresh.put(football);
  fresh.put(basketball);
  ::testing::internal::CaptureStderr();
  auto run = fresh.run(settle_on(), full_run_script());
  ::testing::internal::GetCapturedStderr();
  // The run came back by itself; it did not stop for want of answers.
  EXPECT_FALSE(run.script_ended);
  EXPECT_EQ(fresh.line(control_key(Sport('3'))).get(line::run_totals(line::kStraightWagered)), 0);
  EXPECT_EQ(fresh.line(control_key(Sport('5'))).get(line::run_totals(line::kStraightWagered)), 0);
  EXPECT_EQ(fresh.cust(master_key(1)).get(cust::balance), 0) << "no balance is posted either";
  // Status 0, not 8: the grading done before the refusal is undone along with the postings.
  EXPECT_EQ(status_of(fresh, football), "0");
  EXPECT_EQ(status_of(fresh, basketball), "0");
}

TEST_F(SettleRun, WithoutTheAnchorTheRunReturnsSilently) {
  TestOffice fresh;
  for (char sport = '1'; sport <= '7'; ++sport) fresh.put(control_record(sport));
  fresh.put(account(1, 0));
  add_game(fresh, '3', 1, 24, 20);
  CustRecord bet = straight_bet({}, '3', 1, 0, 100);
  fresh.put(bet);
  // The usual last answer is left out. If the run got as far as the closing prompt, the script
  // would end and the next check would fail.
  auto run = fresh.run(settle_on(), {"D", "", "", "", "Y", "Y", "P"});
  EXPECT_FALSE(run.script_ended);
  EXPECT_EQ(status_of(fresh, bet), "0");
  // The message of the wager pass is still on the screen, which places the return in that step.
  EXPECT_EQ(run.screen.text_at(22, 15, 17), "Processing Wagers");
}

}  // namespace
}  // namespace tb::testing
