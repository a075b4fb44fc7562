// Parlays, teasers, baseball parlays and round robins at the counter: the record with its
// legs and odds, each leg's share of the stake in its team's counters, the changes that
// stay in the wager, the team counts refused, and the entry lines past row 14.
#include <gtest/gtest.h>

#include "support/scripted_keys.h"
#include "support/wager_entry.h"

namespace tb::testing {
namespace {

// The record is fetched from the office on each call. The tests call it after the run, so the
// counters they compare are the ones the wager left behind.
LineRecord team_of(TestOffice& office, char sport, int team_no) {
  return office.line(line_key(Sport(sport), kEntryDate, team_no));
}
// A wager is filed under its first team only, with `seq` numbering the account's wagers on that
// team from 1. A parlay of 501 and 503 is found under 501 and never under 503; the other teams are
// read from the legs inside the record.
CustRecord wager_of(TestOffice& office, int acct_no, char sport, int team_no, int seq = 1) {
  return office.cust(wager_key(acct_no, kEntryDate, Sport(sport), team_no, seq));
}

// Names are padded with spaces to seven characters, as in "KNICKS ". `line` is in tenths and holds
// whichever number was bet: 20 for +2 on a side, 445 for an over or under at 44.5.
struct LegExpected {
  std::string sport;
  Amount team_no;
  std::string name;
  std::string choice;
  Amount line;
};
// Legs count from 1 and leave out the first team, whose choice and line stand in the wager's own
// fields. A three-team parlay therefore has legs 1 and 2. The comment and leg number go into each
// failure because callers check several legs in a row.
void expect_leg(const CustRecord& wager, int j, const LegExpected& leg, const char* comment) {
  EXPECT_EQ(wager.get(cust::leg_sport(j)), leg.sport) << comment << " leg " << j;
  EXPECT_EQ(wager.get(cust::leg_team_no(j)), leg.team_no) << comment << " leg " << j;
  EXPECT_EQ(wager.get(cust::leg_team_name(j)), leg.name) << comment << " leg " << j;
  EXPECT_EQ(wager.get(cust::leg_side_choice(j)), leg.choice) << comment << " leg " << j;
  EXPECT_EQ(wager.get(cust::leg_line(j)), leg.line) << comment << " leg " << j;
}

TEST(ParlayEntry, ThreeTeamParlayOf300AddsAHundredToEachTeam) {
  TestOffice office;
  open_entry_office(office);
  std::string sport = "1";
  auto run = run_wagers(office, one_visit(1001, {parlay({{'1', 501, '0'}, {'3', 102, '1'}, {'1', 503, '0'}}, 300)}), sport);
  ASSERT_FALSE(run.script_ended);
  CustRecord wager = wager_of(office, 1001, '1', 501);
  EXPECT_EQ(wager.get(cust::wager_type), "PAR");
  EXPECT_EQ(wager.get(cust::team_count), 3);
  EXPECT_EQ(wager.get(cust::side_choice), "0");
  EXPECT_EQ(wager.get(cust::stake), 300);
  // The first team is bet on its side, so its line is stored in tenths and the total stays 0. A
  // first team bet over or under fills the two fields the other way round.
  EXPECT_EQ(wager.get(cust::wager_line), -45);
  EXPECT_EQ(wager.get(cust::wager_total), 0);
  EXPECT_EQ(wager.get(cust::lay_odds), 100) << "3 teams of the NBA: 10.0 to 62";
  EXPECT_EQ(wager.get(cust::take_odds), 62);
  expect_leg(wager, 1, {"3", 102, "PATRIOT", "1", 445}, "over 44.5");
  expect_leg(wager, 2, {"1", 503, "KNICKS ", "0", 20}, "KNICKS +2");
  EXPECT_EQ(wager.raw(TextField{79, 51}), std::string(51, ' ')) << "the unused leg entries are blank";
  LineRecord lakers = team_of(office, '1', 501), patriots = team_of(office, '3', 102), knicks = team_of(office, '1', 503);
  EXPECT_EQ(lakers.get(line::parlay_handle), 100);
  EXPECT_EQ(lakers.get(line::slot_line_action(1)), 100);
  EXPECT_EQ(lakers.get(line::straight_handle), 0) << "a parlay share is no straight stake";
  // The PATRIOT leg is an over, so its share of 300 / 3 = 100 goes to the total counters as well
  // as the parlay handle, and nothing reaches the line slot. A share in both slots would count the
  // same money twice.
  EXPECT_EQ(patriots.get(line::parlay_handle), 100);
  EXPECT_EQ(patriots.get(line::total_handle), 100);
  EXPECT_EQ(patriots.get(line::slot_total_action(1)), 100);
  EXPECT_EQ(patriots.get(line::slot_line_action(1)), 0);
  EXPECT_EQ(knicks.get(line::parlay_handle), 100);
}

// The share is a whole-number division and what is left over is counted on no team: 10 over 4
// teams puts 2 on each, so the counters gain 8 of the 10 staked.
TEST(ParlayEntry, SharesDropTheRemainderAndOddsGoByTeamCount) {
  struct Case {
    std::vector<LegTyped> legs;
    // `lay` is in tenths and `take` in whole units, so 11.0 would be 110 and 1.0 is 10. The
    // fraction of a computed price is dropped: the six-team case works out at 42.9 and is stored
    // as 42.
    Amount stake, share, lay, take;
    const char* comment;
  } cases[] = {
      {{{'1', 501}, {'1', 503}, {'3', 101}, {'3', 105}}, 10, 2, 10, 12, "10 over 4 teams is 2 each, at the NBA's 1.0/12"},
      {{{'1', 501}, {'3', 101}}, 100, 50, 100, 28, "2 teams at the NBA's 10.0/28"},
      {{{'1', 501}, {'1', 503}, {'3', 101}, {'3', 104}, {'3', 105}}, 100, 20, 10, 22, "5 teams at the NBA's 1.0/22"},
      {{{'1', 501}, {'1', 503}, {'3', 101}, {'3', 104}, {'3', 105}, {'7', 301}}, 60, 10, 10, 42,
       "6 teams: (1 + 22/1.0) x (1 + 10/11.0) - 1 = 42.9, the NBA's 5-team 1.0/22 carried on at 11.0/10"},
  };
  // Each case gets its own office, so the handles start at zero and sequence 1 on the first team
  // is free. Sharing one would add the shares of earlier cases to the counters compared below.
  for (const Case& c : cases) {
    TestOffice office;
    open_entry_office(office);
    std::string sport = "1";
    auto run = run_wagers(office, one_visit(1001, {parlay(c.legs, c.stake)}), sport);
    EXPECT_FALSE(run.script_ended) << c.comment;
    // Every case lists 501 first, which is why one fixed key finds the record. A new case that
    // begins with another team needs the key taken from its first leg, as the teaser test does.
    CustRecord wager = wager_of(office, 1001, '1', 501);
    EXPECT_EQ(wager.get(cust::team_count), Amount(c.legs.size())) << c.comment;
    EXPECT_EQ(wager.get(cust::lay_odds), c.lay) << c.comment;
    EXPECT_EQ(wager.get(cust::take_odds), c.take) << c.comment;
    for (const LegTyped& leg : c.legs) {
      LineRecord team = team_of(office, leg.sport, leg.team_no);
      EXPECT_EQ(team.get(line::parlay_handle), c.share) << c.comment << " team " << leg.team_no;
      EXPECT_EQ(team.get(line::slot_line_action(1)), c.share) << c.comment << " team " << leg.team_no;
    }
  }
}

// A teaser share goes to the straight handle as well as the teaser handle, unlike a parlay share
// on a football or basketball side, which leaves the straight handle alone.
TEST(ParlayEntry, TeaserCarriesItsPointsInEveryLegAndSharesToTeaserAndStraight) {
  struct Case {
    std::vector<LegTyped> legs;
    // `points` is the key typed and `option` the digit stored, which is one lower in both cases:
    // key 2 is filed as "1" and key 3 as "2".
    char points;
    std::string option;
    Amount lay, take;
    const char* comment;
  } cases[] = {
      {{{'3', 102}, {'3', 103}}, '2', "1", 120, 10, "6.5 points on 2 teams: table B, 12.0/10"},
      {{{'1', 502}, {'1', 504}, {'3', 105}}, '3', "2", 100, 20, "5 points on 3 NBA teams: table C, 10.0/20"},
  };
  for (const Case& c : cases) {
    TestOffice office;
    open_entry_office(office);
    std::string sport = "1";
    auto run = run_wagers(office, one_visit(1001, {teaser(c.legs, c.points, 120)}), sport);
    EXPECT_FALSE(run.script_ended) << c.comment;
    CustRecord wager = wager_of(office, 1001, c.legs[0].sport, c.legs[0].team_no);
    EXPECT_EQ(wager.get(cust::wager_type), "TEA") << c.comment;
    EXPECT_EQ(wager.get(cust::side_choice), "0") << c.comment << ": offset 26 stays 0";
    EXPECT_EQ(wager.get(cust::teaser_points_option), c.option) << c.comment;
    // In a teaser the legs' side choice field carries the points option instead of a side. The
    // first team keeps its option in `teaser_points_option`, so the loop covers one entry fewer
    // than there are teams.
    for (int j = 1; j < int(c.legs.size()); ++j)
      EXPECT_EQ(wager.get(cust::leg_side_choice(j)), c.option) << c.comment << " leg " << j;
    EXPECT_EQ(wager.get(cust::lay_odds), c.lay) << c.comment;
    EXPECT_EQ(wager.get(cust::take_odds), c.take) << c.comment;
    Amount share = 120 / Amount(c.legs.size());
    for (const LegTyped& leg : c.legs) {
      LineRecord team = team_of(office, leg.sport, leg.team_no);
      EXPECT_EQ(team.get(line::teaser_handle), share) << c.comment << " team " << leg.team_no;
      EXPECT_EQ(team.get(line::straight_handle), share) << c.comment << " team " << leg.team_no;
      EXPECT_EQ(team.get(line::slot_line_action(1)), share) << c.comment << " team " << leg.team_no;
    }
  }
  TestOffice office;
  open_entry_office(office);
  std::string sport = "1";
  run_wagers(office, one_visit(1001, {teaser({{'3', 102}, {'3', 103}}, '1', 100)}), sport);
  CustRecord wager = wager_of(office, 1001, '3', 102);
  EXPECT_EQ(wager.get(cust::wager_line), -30) << "the posted line, the points carried by the option";
  EXPECT_EQ(wager.get(cust::leg_line(1)), -70);
}

TEST(ParlayEntry, KeyFiveOnALegChangesTheWagerAndNotTheSchedule) {
  TestOffice office;
  open_entry_office(office);
  std::string sport = "1";
  // The answers run: parlay, 2 teams; then sport 1, team 501, stake 40, side 0, key 5 with the new
  // line -6, and 7 to finish the leg; then sport 3, team 101, under, key 5 with 40.5, and 7. The
  // stake is asked on the first leg only.
  Typed typed{"3", "2", "1", "501", "40", "0", "5", "-6", "7", "3", "101", "2", "5", "40.5", "7"};
  auto run = run_wagers(office, one_visit(1001, {typed}), sport);
  ASSERT_FALSE(run.script_ended);
  CustRecord wager = wager_of(office, 1001, '1', 501);
  EXPECT_EQ(wager.get(cust::wager_line), -60);
  expect_leg(wager, 1, {"3", 101, "JETS   ", "2", 405}, "under at the total typed");
  LineRecord lakers = team_of(office, '1', 501), celtics = team_of(office, '1', 502), jets = team_of(office, '3', 101);
  // A change made on a wager must not open a new slot or touch the opponent's line: LAKERS stay at
  // -4.5 and CELTICS at +4.5 although the wager is at -6.
  EXPECT_EQ(lakers.get(line::line_slots_used), 1);
  EXPECT_EQ(lakers.get(line::slot_line(1)), -45);
  EXPECT_EQ(celtics.get(line::slot_line(1)), 45);
  EXPECT_EQ(jets.get(line::total_slots_used), 1);
  EXPECT_EQ(jets.get(line::slot_total(1)), 445);
  // Unders are counted four slots above the overs, so slot 5 belongs to total slot 1. The share is
  // 40 / 2 = 20, and it is counted there at 44.5 although the leg itself was bet at 40.5.
  EXPECT_EQ(jets.get(line::slot_total_action(5)), 20) << "the share goes to under at the current total";
}

TEST(ParlayEntry, BaseballParlayKeepsEveryLegWithItsPriceAndPitchers) {
  TestOffice office;
  open_entry_office(office);
  std::string sport = "1";
  auto run = run_wagers(office, one_visit(1001, {baseball_parlay({{'6', 902, '1'}, {'6', 905, '2'}}, 100)}), sport);
  ASSERT_FALSE(run.script_ended);
  CustRecord wager = wager_of(office, 1001, '6', 902);
  EXPECT_EQ(wager.get(cust::wager_type), "PAR");
  EXPECT_EQ(wager.get(cust::team_count), 2);
  EXPECT_EQ(wager.get(cust::wager_team_name), "CUBS   ");
  // Baseball legs have their own layout: entry 1 is the first team itself, where the other parlays
  // begin their entries with the second team. The names here are cut to four characters.
  EXPECT_EQ(wager.get(cust::bb_leg_team_no(1)), 902);
  EXPECT_EQ(wager.get(cust::bb_leg_team_name(1)), "CUBS");
  EXPECT_EQ(wager.get(cust::bb_leg_side_choice(1)), "0");
  EXPECT_EQ(wager.get(cust::bb_leg_price(1)), -1400) << "the money line times ten";
  EXPECT_EQ(wager.get(cust::bb_leg_even_pitcher(1)), 18) << "both listed: the home CUBS' pitcher";
  EXPECT_EQ(wager.get(cust::bb_leg_odd_pitcher(1)), 3) << "and the visiting METS'";
  EXPECT_EQ(wager.get(cust::bb_leg_sport(2)), "6");
  EXPECT_EQ(wager.get(cust::bb_leg_team_name(2)), "DODG");
  // Both kinds of price are in tenths: a money line of -140 is -1400 and a run line of -1.5 is
  // -15.
  EXPECT_EQ(wager.get(cust::bb_leg_price(2)), -15) << "a zero money line: the run line";
  // The even team number is the home side, so its pitcher is the even one. The third value typed
  // for the leg picks who is listed: 1 stores both pitchers, 2 stores the home pitcher and leaves
  // the visitor's at 0.
  EXPECT_EQ(wager.get(cust::bb_leg_even_pitcher(2)), 48) << "the home pitcher only: GIANTS'";
  EXPECT_EQ(wager.get(cust::bb_leg_odd_pitcher(2)), 0);
  EXPECT_EQ(wager.get(cust::bb_parlay_tail), "+000000");
  for (int team_no : {902, 905}) {
    LineRecord team = team_of(office, '6', team_no);
    EXPECT_EQ(team.get(line::parlay_handle), 50) << team_no;
    // A baseball parlay share is counted in the straight handle too, and in the first money line
    // slot even for team 905, whose money line is zero.
    EXPECT_EQ(team.get(line::straight_handle), 50) << team_no;
    EXPECT_EQ(team.get(line::ml_action(1)), 50) << team_no;
  }
}

// Four games make six pairs, and answering Y adds the parlay of all four: seven wagers of 10,
// hence the total of 70 shown before the operator accepts.
TEST(ParlayEntry, RoundRobinOfFourGamesWithAllWritesSevenParlaysInOrder) {
  TestOffice office;
  open_entry_office(office);
  std::string sport = "1";
  auto run = run_wagers(
      office, one_visit(1001, {round_robin({{'1', 501, '0'}, {'1', 503, '0'}, {'3', 101, '1'}, {'3', 105, '0'}}, 10, 'Y')}),
      sport);
  auto accepts = accepts_of(run.transcript);
  // This is 19, counting accepts from 1. `accepts` is indexed from 0, hence the - 1 below, while
  // `rows_at_accept_of` takes the count itself and returns rows from 0, so index 18 is screen row
  // 19.
  int accept_at = 2 + 2 + 3 * 4 + 1 + 1 + 1;  // choice, games, the games, stake, Y, then "1=Accept"
  EXPECT_EQ(accepts[accept_at - 1], "at 19,31 width 1");
  EXPECT_EQ(rows_at_accept_of(run.transcript, accept_at)[17], row_of({{13, "Total Wagered"}, {33, "70"}}));
  EXPECT_EQ(rows_at_accept_of(run.transcript, accept_at)[18], row_of({{13, "1=Accept 9=Cancel"}}));
  // Each entry gives the first team, its sequence, the team count and the remaining legs in order.
  // The sequences show the writing order among parlays with the same first team: 501 is paired
  // with 105, then 503, then 101, and the four-team parlay comes last.
  const struct {
    char sport;
    int team_no, seq, team_count;
    std::vector<int> legs;
  } written[] = {
      {'1', 501, 1, 2, {105}}, {'1', 503, 1, 2, {105}}, {'3', 101, 1, 2, {105}},
      {'1', 501, 2, 2, {503}}, {'1', 501, 3, 2, {101}}, {'1', 503, 2, 2, {101}},
      {'1', 501, 4, 4, {503, 101, 105}},
  };
  for (const auto& w : written) {
    CustRecord wager = wager_of(office, 1001, w.sport, w.team_no, w.seq);
    EXPECT_EQ(wager.get(cust::team_count), w.team_count) << w.team_no << "/" << w.seq;
    EXPECT_EQ(wager.get(cust::stake), 10) << w.team_no << "/" << w.seq;
    for (int j = 1; j <= int(w.legs.size()); ++j)
      EXPECT_EQ(wager.get(cust::leg_team_no(j)), w.legs[j - 1]) << w.team_no << "/" << w.seq << " leg " << j;
  }
  CustRecord jets_first = wager_of(office, 1001, '3', 101);
  EXPECT_EQ(jets_first.get(cust::side_choice), "1");
  EXPECT_EQ(jets_first.get(cust::wager_total), 445);
  EXPECT_EQ(jets_first.get(cust::wager_line), 0);
  EXPECT_EQ(jets_first.get(cust::lay_odds), 100) << "2 teams: 10.0/26";
  EXPECT_EQ(wager_of(office, 1001, '1', 501, 4).get(cust::take_odds), 12) << "4 teams of the NBA: 1.0/12";
  EXPECT_FALSE(office.has_cust(wager_key(1001, kEntryDate, Sport('1'), 501, 5)));
  EXPECT_EQ(team_of(office, '1', 501).get(line::parlay_handle), 17) << "5 in three pairs and 2 in all four";
  EXPECT_EQ(team_of(office, '3', 101).get(line::total_handle), 17);
  EXPECT_EQ(team_of(office, '3', 101).get(line::slot_total_action(1)), 17) << "over at the current total";
}

TEST(ParlayEntry, CancelledRoundRobinWritesNothing) {
  TestOffice office;
  open_entry_office(office);
  std::string sport = "1";
  // The last argument answers the "1=Accept 9=Cancel" question with 9. By then all games and the
  // stake are typed, so the test shows that neither records nor shares are stored before that
  // answer.
  auto run = run_wagers(office, one_visit(1001, {round_robin({{'1', 501}, {'1', 503}, {'3', 101}}, 10, 'N', '9')}), sport);
  ASSERT_FALSE(run.script_ended);
  EXPECT_FALSE(office.has_cust(wager_key(1001, kEntryDate, Sport('1'), 501, 1)));
  EXPECT_EQ(team_of(office, '1', 501).get(line::parlay_handle), 0);
}

// The limits differ by kind: 2-6 for parlays, 2-5 for teasers and 2-4 for baseball parlays. A
// count of 5 passes as a parlay and is refused only when sport 6 is typed on the first leg.
TEST(ParlayEntry, TeamCountsAndSportsTheKindDoesNotTake) {
  struct Case {
    Typed typed;
    std::string message_accept;
    std::string message;
    const char* comment;
  } cases[] = {
      {{"3", "7"}, "at 17,71 width 1", "Entry Must be 2-6", "a parlay of 7"},
      {{"3", "1"}, "at 17,71 width 1", "Entry Must be 2-6", "a parlay of 1"},
      {{"4", "6"}, "at 17,71 width 1", "Entry Must be 2-5", "a teaser of 6"},
      {{"3", "5", "6"}, "at 17,71 width 1", "Entry Must be 2-4", "a baseball parlay of 5"},
      {{"4", "2", "7", ""}, "at 19,27 width 1", "Invalid Wager", "a hockey teaser"},
      {{"5", "5", "3", "6", ""}, "at 19,27 width 1", "Invalid Wager", "a round robin of 5 games, then a baseball game"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.comment);
    TestOffice office;
    open_entry_office(office);
    std::string sport = "1";
    Typed typed{"Y", "1001"};
    typed.insert(typed.end(), c.typed.begin(), c.typed.end());
    typed.insert(typed.end(), {"9", "", "9999"});
    auto run = run_wagers(office, typed, sport);
    ASSERT_FALSE(run.script_ended) << c.comment;
    auto accepts = accepts_of(run.transcript);
    int at = int(c.typed.size()) + 2;  // the accept after the last typed line shows the message
    // The "Invalid Wager" cases already include the Enter typed at the message, so the message
    // stands at the last typed answer, one accept earlier. For the hockey teaser the index is 4 +
    // 2 - 1 = 5.
    if (c.message_accept != "at 17,71 width 1") --at;
    EXPECT_EQ(accepts[at], c.message_accept) << c.comment;
    EXPECT_EQ(rows_at_accept_of(run.transcript, at + 1)[18], row_of({{13, c.message}})) << c.comment;
  }
}

// A round robin of another number of games is told and its count asked again in the same
// field, the message standing while the operator types (the field, at column 29, stands on
// its last character).
TEST(ParlayEntry, ARoundRobinCountRefusedStandsWhileTheCountIsAskedAgain) {
  TestOffice office;
  open_entry_office(office);
  std::string sport = "1";
  Typed refused{"5", "2", "5"};
  Typed games = round_robin({{'1', 501}, {'1', 503}, {'3', 101}}, 10, 'N');
  // The menu choice is already in `refused`, so the copy starts at the game count. The counts
  // typed are thus 2, 5 and 3, and the two refusals show at accepts 5 and 6.
  refused.insert(refused.end(), games.begin() + 1, games.end());
  auto run = run_wagers(office, one_visit(1001, {refused}), sport);
  ASSERT_FALSE(run.script_ended);
  auto accepts = accepts_of(run.transcript);
  for (int n : {5, 6}) {
    EXPECT_EQ(accepts[n - 1], "at 19,29 width 1") << "the count again, accept " << n;
    EXPECT_EQ(rows_at_accept_of(run.transcript, n)[18], row_of({{13, "Entry Must be 3-"}})) << "accept " << n;
  }
  EXPECT_EQ(accepts[6], "at 7,3 width 1") << "three games: the first on row 7";
  EXPECT_TRUE(office.has_cust(wager_key(1001, kEntryDate, Sport('1'), 501, 2))) << "the round robin is taken";
}

TEST(ParlayEntry, AParlayStartedOnRow13GoesOnPastRow14UntilItIsWritten) {
  TestOffice office;
  open_entry_office(office);
  std::string sport = "1";
  // Seven straights fill rows 7 to 13, so the parlay's first leg falls on row 14. They are on
  // KNICKS to leave sequence 1 on LAKERS to the parlay, and seven stays within the nine wagers an
  // account can have on one team.
  std::vector<Typed> wagers(7, straight('1', 503, 1));
  wagers.push_back(parlay({{'1', 501}, {'3', 101}}, 20));
  wagers.push_back(straight('1', 504, 1));
  auto run = run_wagers(office, day_of_visits({{1001, wagers, 2}}), sport);
  ASSERT_FALSE(run.script_ended);
  auto accepts = accepts_of(run.transcript);
  // An index from 0: "Y", the account and five answers for each straight come before it. The
  // parlay then takes 2 answers for choice and count, 5 for the first leg and 4 for the second,
  // which has no stake, so the next wager's choice is at + 11 and its sport at + 12.
  int parlay_at = 2 + 7 * 5;  // the parlay's choice
  EXPECT_EQ(accepts[parlay_at + 2], "at 14,3 width 1") << "the first leg on row 14";
  EXPECT_EQ(accepts[parlay_at + 7], "at 15,3 width 1") << "the second leg on row 15";
  EXPECT_EQ(rows_at_accept_of(run.transcript, parlay_at + 3)[13].substr(41, 1), "2") << "the count on the first leg's row";
  EXPECT_EQ(accepts[parlay_at + 12], "at 7,3 width 1") << "after the parlay the next wager starts on row 7";
  EXPECT_EQ(rows_at_accept_of(run.transcript, parlay_at + 13)[14], "") << "rows 7 to 14 and the legs cleared";
  EXPECT_TRUE(office.has_cust(wager_key(1001, kEntryDate, Sport('1'), 501, 1)));
}

}  // namespace
}  // namespace tb::testing
