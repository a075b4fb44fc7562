// Straight bets and totals at the counter: what each writes into its record and adds to
// its team, the line and total changes that move the whole game, the odds overlay, and
// the refusals of the account, sport, team and ninth-wager steps.
#include <gtest/gtest.h>

#include "support/office_fixtures.h"
#include "support/scripted_keys.h"
#include "support/wager_entry.h"

namespace tb::testing {
namespace {

// Reads the team's record afresh from the office's file, so a copy taken before a wager does not
// show what the wager added.
LineRecord team_of(TestOffice& office, char sport, int team_no) {
  return office.line(line_key(Sport(sport), kEntryDate, team_no));
}
// The sequence number tells apart several wagers by one account on the same team and day; the
// first one is 1.
CustRecord wager_of(TestOffice& office, int acct_no, char sport, int team_no, int seq = 1) {
  return office.cust(wager_key(acct_no, kEntryDate, Sport(sport), team_no, seq));
}

TEST(StraightEntry, EachKindWritesItsRecordAndAddsToItsTeam) {
  // Lines and totals are in tenths: -45 is -4.5 and 2215 is 221.5. The counters list names only
  // what a case cares about, and an entry of 0 proves that the stake did not land there, as with
  // the over slot of an under bet.
  struct Case {
    int acct_no;
    Typed wager;
    char sport;
    int team_no;
    std::string type;
    char side, status;
    Amount stake, line, total;
    std::vector<std::pair<LastDigitSignedField, Amount>> counters;
    const char* comment;
  } cases[] = {
      {1001, straight('1', 501, 100), '1', 501, "STR", '0', '0', 100, -45, 0,
       {{line::straight_handle, 100}, {line::slot_line_action(1), 100}, {line::total_handle, 0}},
       "the posted -4.5 of LAKERS"},
      {1001, total('1', 502, 40, '2'), '1', 502, "TOT", '2', '0', 40, 0, 2215,
       {{line::total_handle, 40}, {line::slot_total_action(5), 40}, {line::slot_total_action(1), 0}},
       "under at the first total goes to slot 5"},
      {1001, total('3', 101, 25, '1'), '3', 101, "TOT", '1', '0', 25, 0, 445,
       {{line::total_handle, 25}, {line::slot_total_action(1), 25}}, "over at the first total"},
      {1001, straight('1', 501, 0), '1', 501, "STR", '0', '5', 0, -45, 0,
       {{line::straight_handle, 0}}, "a zero stake is written with status 5"},
      {110, layoff_straight('1', 502, 70), '1', 502, "STR", '0', '0', 70, 45, 0,
       {{line::straight_handle, 70}, {line::slot_line_action(1), -70}},
       "0110 lays off: its stake comes off the line action"},
      {101, {"2", "1", "501", "", "30", "1", "7"}, '1', 501, "TOT", '1', '0', 30, 0, 2215,
       {{line::total_handle, 30}, {line::slot_total_action(1), 30}}, "a layoff's total counts like any other"},
      {111, straight('1', 501, 90), '1', 501, "STR", '0', '0', 90, -45, 0,
       {{line::slot_line_action(1), 90}}, "0111 is an ordinary account: no caution, action added"},
      {100, straight('7', 302, 15), '7', 302, "STR", '0', '0', 15, 10, 0,
       {{line::slot_line_action(1), 15}}, "0100 is an ordinary account"},
  };
  for (const Case& c : cases) {
    // A new office for each case starts the counters from the same fixture and keeps every wager
    // at sequence 1, which the lookup below relies on.
    TestOffice office;
    open_entry_office(office);
    std::string sport = "1";
    auto run = run_wagers(office, one_visit(c.acct_no, {c.wager}), sport);
    EXPECT_FALSE(run.script_ended) << c.comment;
    CustRecord wager = wager_of(office, c.acct_no, c.sport, c.team_no);
    EXPECT_EQ(wager.get(cust::wager_type), c.type) << c.comment;
    // A straight bet or total has no legs, so the count stays 0 and the leg area further down must
    // hold spaces, not zeros.
    EXPECT_EQ(wager.get(cust::team_count), 0) << c.comment;
    EXPECT_EQ(wager.get(cust::side_choice)[0], c.side) << c.comment;
    EXPECT_EQ(wager.get(cust::stake), c.stake) << c.comment;
    EXPECT_EQ(wager.get(cust::wager_line), c.line) << c.comment;
    EXPECT_EQ(wager.get(cust::wager_total), c.total) << c.comment;
    // The lay is in tenths and the take is whole, so 110 and 10 are odds of 11.0 to 10. Every case
    // expects the same pair, whatever its sport, kind or stake.
    EXPECT_EQ(wager.get(cust::lay_odds), 110) << c.comment;
    EXPECT_EQ(wager.get(cust::take_odds), 10) << c.comment;
    EXPECT_EQ(wager.get(cust::entry_time), 1030) << c.comment;
    EXPECT_EQ(wager.get(cust::sched_date_text), "26/12/21") << c.comment;
    EXPECT_EQ(wager.get(cust::result_amount), 0) << c.comment;
    EXPECT_EQ(wager.get(cust::wager_status)[0], c.status) << c.comment;
    EXPECT_EQ(wager.raw(TextField{45, 85}), std::string(85, ' ')) << c.comment << ": the leg area is blank";
    LineRecord team = team_of(office, c.sport, c.team_no);
    // Counters are looked up on the team the wager was typed for; the opponent's record is not
    // examined here.
    for (auto [counter, value] : c.counters) EXPECT_EQ(team.get(counter), value) << c.comment;
  }
}

TEST(StraightEntry, RecordCarriesTheNameAndTheKeyOfItsTeam) {
  TestOffice office;
  open_entry_office(office);
  std::string sport = "1";
  run_wagers(office, one_visit(1001, {straight('3', 102, 10)}), sport);
  CustRecord wager = wager_of(office, 1001, '3', 102);
  // The key is the account 1001, the date 261221, the sport 3, the team 102 and the sequence 1,
  // run together without separators.
  EXPECT_EQ(wager.get(cust::cust_key), "100126122131021");
  EXPECT_EQ(wager.get(cust::wager_team_name), "PATRIOT") << "the first 7 characters";
  // The sport went in as "1", so "3" can only come from the wager that was typed.
  EXPECT_EQ(sport, "3") << "the sport typed is handed back";
}

// Key 5 on a straight bet: the typed line for the team, the matching line for its opponent.
TEST(StraightEntry, LineChangeMovesBothTeamsOfTheGame) {
  // Expected lines are in tenths. In the basketball rows the opponent gets the same line with the
  // other sign, -5 against +5. In hockey it is also moved half a goal toward zero: -2.5 mirrors to
  // +2.5 and becomes +2.0, and +0.5 mirrors to -0.5 and becomes 0.
  struct Case {
    char sport;
    int team_no;
    std::string typed_line;
    Amount team_line, partner_line;
    Amount team_slot, partner_slot;
    const char* comment;
  } cases[] = {
      {'1', 501, "-5", -50, 50, 2, 2, "a new line takes slot 2 on both teams"},
      {'1', 501, "-4.5", -45, 45, 1, 1, "the present line is found again: no new slot"},
      {'7', 302, "-1.5", -15, 10, 2, 2, "hockey: -1.5 gives the opponent +1.0"},
      {'7', 302, "+0.5", 5, 0, 2, 2, "hockey: +0.5 gives the opponent 0, stored with +"},
      {'7', 301, "-2.5", -25, 20, 2, 2, "hockey: the opponent's line is half a goal nearer zero"},
  };
  for (const Case& c : cases) {
    TestOffice office;
    open_entry_office(office);
    std::string sport = "1";
    // The change is typed at the function keys, after the stake of 20 and before key 7 finishes
    // the wager, so the stake must be counted at the new line and not at the one posted when the
    // team was chosen.
    Typed wager{"1", {c.sport}, std::to_string(c.team_no), "20", "5", c.typed_line, "7"};
    auto run = run_wagers(office, one_visit(1001, {wager}), sport);
    EXPECT_FALSE(run.script_ended) << c.comment;
    LineRecord team = team_of(office, c.sport, c.team_no);
    // The two teams of a game have neighbouring numbers, the odd one first: 501 plays 502, and 302
    // plays 301.
    LineRecord partner = team_of(office, c.sport, c.team_no % 2 ? c.team_no + 1 : c.team_no - 1);
    EXPECT_EQ(team.get(line::cur_line_slot), c.team_slot) << c.comment;
    EXPECT_EQ(team.get(line::slot_line(int(c.team_slot))), c.team_line) << c.comment;
    EXPECT_EQ(partner.get(line::cur_line_slot), c.partner_slot) << c.comment;
    EXPECT_EQ(partner.get(line::slot_line(int(c.partner_slot))), c.partner_line) << c.comment;
    // The stored sign is checked as a character because a numeric zero would compare equal with
    // either sign. Each opponent's line in the table is zero or above, so "+" holds for every row.
    EXPECT_EQ(partner.raw(line::slot_line(int(c.partner_slot)))[0], '+') << c.comment;
    EXPECT_EQ(team.get(line::slot_line_action(int(c.team_slot))), 20) << c.comment << ": the stake at the new line";
    EXPECT_EQ(wager_of(office, 1001, c.sport, c.team_no).get(cust::wager_line), c.team_line) << c.comment;
  }
}

TEST(StraightEntry, NinthLineIsRefusedAndTheSlotsStayAsTheyWere) {
  TestOffice office;
  open_entry_office(office);
  std::string sport = "1";
  Typed wager{"1", "1", "501", "20"};
  // The posted -4.5 holds slot 1, and these seven changes fill slots 2 to 8. The lines all differ
  // because a line already present would be found again and take no slot.
  for (const char* line : {"-5", "-6", "-7", "-8", "-9", "-10", "-11"}) wager.insert(wager.end(), {"5", line});
  // The empty entry answers the refusal message; without it the final 7 would be taken by that
  // wait instead of the function keys.
  wager.insert(wager.end(), {"5", "-12", "", "7"});
  auto run = run_wagers(office, one_visit(1001, {wager}), sport);
  ASSERT_FALSE(run.script_ended);
  // Accept 23 is the wait under the message: 2 for the opening and the account, 4 for the wager up
  // to its stake, 14 for the seven changes, 2 for the refused change, then the wait itself.
  auto refused = rows_at_accept_of(run.transcript, 23);
  EXPECT_EQ(accepts_of(run.transcript)[22], "at 19,60 width 1");
  EXPECT_EQ(refused[18], row_of({{13, "Max # Line/Totals"}, {30, " Changes ...."}, {44, "Change Not Made"}}));
  LineRecord lakers = team_of(office, '1', 501), celtics = team_of(office, '1', 502);
  EXPECT_EQ(lakers.get(line::line_slots_used), 8);
  EXPECT_EQ(lakers.get(line::cur_line_slot), 8);
  EXPECT_EQ(lakers.get(line::slot_line(8)), -110);
  EXPECT_EQ(celtics.get(line::cur_line_slot), 8);
  EXPECT_EQ(celtics.get(line::slot_line(8)), 110);
  EXPECT_EQ(lakers.get(line::slot_line_action(8)), 20) << "the stake goes to the current line";
  // Record and counter part here: the wager is written at -12.0, while its stake of 20 is counted
  // in slot 8, which still holds -11.0.
  EXPECT_EQ(wager_of(office, 1001, '1', 501).get(cust::wager_line), -120) << "the wager keeps the line typed";
}

TEST(StraightEntry, TotalChangeSetsTheTotalOnBothTeams) {
  TestOffice office;
  open_entry_office(office);
  std::string sport = "1";
  // Two changes in one wager: 218 takes slot 2 and 215.5 takes slot 3. The stake is counted once,
  // at the total that stands when key 7 is typed, so slot 3 gets the 10.
  Typed first{"2", "1", "502", "10", "1", "5", "218", "5", "215.5", "7"};
  // The second wager changes nothing and is taken at the total the first one left, which shows
  // that the change outlives its own wager. Its stake of 7 goes four slots after the over's, in
  // slot 7, and brings the handle to 10 + 7 = 17.
  auto run = run_wagers(office, one_visit(1001, {first, total('1', 502, 7, '2')}), sport);
  ASSERT_FALSE(run.script_ended);
  LineRecord lakers = team_of(office, '1', 501), celtics = team_of(office, '1', 502);
  EXPECT_EQ(celtics.get(line::cur_total_slot), 3);
  EXPECT_EQ(celtics.get(line::slot_total(3)), 2155);
  EXPECT_EQ(lakers.get(line::cur_total_slot), 3) << "the opponent takes the same total";
  EXPECT_EQ(lakers.get(line::slot_total(3)), 2155);
  EXPECT_EQ(celtics.get(line::slot_total_action(3)), 10) << "over at the third total: slot 3";
  EXPECT_EQ(celtics.get(line::slot_total_action(7)), 7) << "under at the third total: slot 7";
  EXPECT_EQ(celtics.get(line::total_handle), 17);
  EXPECT_EQ(wager_of(office, 1001, '1', 502).get(cust::wager_total), 2155);
}

// A line holds 99.9 in its field (sign and three digits in tenths) and a total 999.9 (four
// digits): one typed beyond them is asked again, never cut, so the slots of the game and the
// stake's count hold the value the operator finally typed, on both teams alike.
TEST(StraightEntry, ALineOrTotalTypedBeyondItsFieldIsAskedAgain) {
  struct Case {
    Typed wager;
    // Count it from the typed values plus two for the opening and the account. In the first case
    // the wager's sixth entry, 123.4, is accept 8, so the message waits at accept 9 and the line
    // is asked again at accept 10.
    int refused_at;  // the accept that waits under the message, from 1
    std::string wait, message, again;
    char sport;
    int team_no;
    bool total;
    Amount wager_line, wager_total;
    // A line changed on a straight bet or total becomes the game's and uses slot 2 on both teams.
    // One changed inside a parlay belongs to that leg alone, so both teams stay at 1 slot.
    Amount team_slots, partner_slots;  // line (or total) slots used afterwards
    // For the 2-team parlay this is the leg's share, 40 / 2 = 20, counted at the posted line
    // although the wager itself carries -6.0.
    Amount action;                     // at the team's current slot
    const char* comment;
  } cases[] = {
      {{"1", "1", "501", "20", "5", "123.4", "", "-5", "7"}, 9, "at 19,41 width 1",
       row_of({{13, "Line Too Large"}, {28, "... Re-Enter"}}), "at 19,29 width 5", '1', 501, false, -50, 0, 2, 2, 20,
       "123.4 would be kept as +23.4: -5 typed again takes slot 2 on both teams"},
      {{"1", "3", "102", "20", "5", "-100", "", "-3.5", "7"}, 9, "at 19,41 width 1",
       row_of({{13, "Line Too Large"}, {28, "... Re-Enter"}}), "at 19,29 width 5", '3', 102, false, -35, 0, 2, 2, 20,
       "100 points is one digit too many"},
      {{"2", "1", "502", "10", "1", "5", "2155", "", "215.5", "7"}, 10, "at 19,42 width 1",
       row_of({{13, "Total Too Large"}, {29, "... Re-Enter"}}), "at 19,30 width 5", '1', 502, true, 0, 2155, 2, 2, 10,
       "a total typed without its point, 2155, would be kept as 155.0"},
      {{"3", "2", "1", "501", "40", "0", "5", "100", "", "-6", "7", "3", "101", "0", "7"}, 11, "at 19,41 width 1",
       row_of({{13, "Line Too Large"}, {28, "... Re-Enter"}}), "at 19,29 width 5", '1', 501, false, -60, 0, 1, 1, 20,
       "a parlay's own line: asked again too, the schedule untouched"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.comment);
    TestOffice office;
    open_entry_office(office);
    std::string sport = "1";
    auto run = run_wagers(office, one_visit(1001, {c.wager}), sport);
    EXPECT_FALSE(run.script_ended) << c.comment;
    auto accepts = accepts_of(run.transcript);
    // Stops the test before the indexing below would run past the end; the accept after the wait
    // has to exist as well, hence greater than and not equal.
    ASSERT_GT(accepts.size(), std::size_t(c.refused_at)) << c.comment;
    EXPECT_EQ(accepts[c.refused_at - 1], c.wait) << c.comment;
    EXPECT_EQ(rows_at_accept_of(run.transcript, c.refused_at)[18], c.message) << c.comment;
    EXPECT_EQ(accepts[c.refused_at], c.again) << c.comment << ": the value is asked again";
    CustRecord wager = wager_of(office, 1001, c.sport, c.team_no);
    EXPECT_EQ(wager.get(cust::wager_line), c.wager_line) << c.comment;
    EXPECT_EQ(wager.get(cust::wager_total), c.wager_total) << c.comment;
    LineRecord team = team_of(office, c.sport, c.team_no);
    LineRecord partner = team_of(office, c.sport, c.team_no % 2 ? c.team_no + 1 : c.team_no - 1);
    // The line and total slot counts are separate fields, so the one matching the kind of change
    // is chosen for both teams.
    auto used = c.total ? line::total_slots_used : line::line_slots_used;
    EXPECT_EQ(team.get(used), c.team_slots) << c.comment;
    EXPECT_EQ(partner.get(used), c.partner_slots) << c.comment;
    // The total case bets the over, whose action slot has the same number as the total's slot. An
    // under would need the slot four places higher.
    Amount action = c.total ? team.get(line::slot_total_action(int(team.get(line::cur_total_slot))))
                            : team.get(line::slot_line_action(int(team.get(line::cur_line_slot))));
    EXPECT_EQ(action, c.action) << c.comment;
  }
}

TEST(StraightEntry, OverlaidOddsIgnoreTheSignOfTheLay) {
  TestOffice office;
  open_entry_office(office);
  std::string sport = "1";
  // Key 6 opens the overlay, which asks for the lay and then the take. The lay is kept in tenths
  // without its sign, so -9.5 is stored as 95, while the take 9 is stored whole.
  Typed wager{"1", "1", "501", "50", "6", "-9.5", "9", "7"};
  auto run = run_wagers(office, one_visit(1001, {wager}), sport);
  ASSERT_FALSE(run.script_ended);
  // Accept 8 is the one for the lay, and both prompts are already on row 19 by then. Row and
  // column numbers count from 1 but the strings from 0, so offset 12 is column 13.
  auto overlay = rows_at_accept_of(run.transcript, 8);
  EXPECT_EQ(accepts_of(run.transcript)[7], "at 19,28 width 4");
  EXPECT_EQ(overlay[18].substr(12, 15), "Enter New Lay: ");
  EXPECT_EQ(overlay[18].substr(33, 15), "Enter New Take:");
  CustRecord written = wager_of(office, 1001, '1', 501);
  EXPECT_EQ(written.get(cust::lay_odds), 95);
  EXPECT_EQ(written.get(cust::take_odds), 9);
}

TEST(StraightEntry, NineWagersOnATeamAreTakenAndTheTenthRefused) {
  TestOffice office;
  open_entry_office(office);
  std::string sport = "1";
  std::vector<Typed> wagers(9, straight('1', 502, 10));
  wagers.push_back({"1", "1", "502", ""});  // "Max.# Bets/Team", answered
  // A bet on the opponent follows the refusal, to show that the limit counts wagers on one team
  // and not on the game, and that the visit goes on after it.
  wagers.push_back(straight('1', 501, 10));
  auto run = run_wagers(office, day_of_visits({{1001, wagers, 2}}), sport);
  ASSERT_FALSE(run.script_ended);
  for (int seq = 1; seq <= 9; ++seq) EXPECT_TRUE(office.has_cust(wager_key(1001, kEntryDate, Sport('1'), 502, seq)));
  EXPECT_EQ(team_of(office, '1', 502).get(line::straight_handle), 90) << "the tenth added nothing";
  EXPECT_TRUE(office.has_cust(wager_key(1001, kEntryDate, Sport('1'), 501, 1))) << "its opponent is still taken";
  // Two accepts for the opening and the account, five for each wager taken (kind, sport, team,
  // stake, function key), then kind, sport, team and the wait: 2 + 45 + 4 = 51. The refusal thus
  // comes before a stake is asked.
  int refused = 2 + 9 * 5 + 4;
  EXPECT_EQ(accepts_of(run.transcript)[refused - 1], "at 19,29 width 1");
  EXPECT_EQ(rows_at_accept_of(run.transcript, refused)[18], row_of({{13, "Max.# Bets/Team"}}));
}

// The record is written first in the wager's unit and the counters after it: a counter
// that would pass its six digits takes the record back with it.
TEST(StraightEntry, AStakeThatWouldOverflowTheActionIsNotTakenAtAll) {
  TestOffice office;
  open_entry_office(office);
  std::string sport = "1";
  // Each stake fits six digits by itself, but 600,000 + 600,000 = 1,200,000 does not fit the
  // counter. The refusal therefore depends on what is already counted and comes only after the
  // function key.
  Typed refused = straight('1', 501, 600000);
  refused.push_back("");  // "Game Action Full .. Wager Not Taken"
  auto run = run_wagers(office, one_visit(1001, {straight('1', 501, 600000), refused}), sport);
  ASSERT_FALSE(run.script_ended);
  auto accepts = accepts_of(run.transcript);
  // Two accepts for the opening and the account and five for each of the two wagers make 12, so
  // index 12 is the thirteenth accept, the wait under the message.
  EXPECT_EQ(accepts[12], "at 19,50 width 1");
  EXPECT_EQ(rows_at_accept_of(run.transcript, 13)[18], row_of({{13, "Game Action Full .. Wager Not Taken"}}));
  EXPECT_TRUE(office.has_cust(wager_key(1001, kEntryDate, Sport('1'), 501, 1)));
  EXPECT_FALSE(office.has_cust(wager_key(1001, kEntryDate, Sport('1'), 501, 2))) << "no record without its counters";
  LineRecord lakers = team_of(office, '1', 501);
  // Both counters still hold the first wager alone, so neither kept a part of the refused one.
  EXPECT_EQ(lakers.get(line::straight_handle), 600000);
  EXPECT_EQ(lakers.get(line::slot_line_action(1)), 600000);
}

TEST(StraightEntry, AStakeOverSixDigitsIsTypedAgain) {
  TestOffice office;
  open_entry_office(office);
  std::string sport = "1";
  // 999,999 against nothing on CELTICS reaches the warning amount of these offices: answered.
  auto run = run_wagers(office, one_visit(1001, {{"1", "1", "501", "1000000", "", "999999", "7", ""}}), sport);
  ASSERT_FALSE(run.script_ended);
  // The seven digits of 1000000 fit the 8-wide field, so the size is checked after typing. The
  // message waits at accept 7, and accept 8 returns to the same field.
  EXPECT_EQ(accepts_of(run.transcript)[6], "at 19,44 width 1");
  EXPECT_EQ(accepts_of(run.transcript)[7], "at 7,32 width 8") << "the stake again";
  EXPECT_EQ(wager_of(office, 1001, '1', 501).get(cust::stake), 999999);
}

TEST(StraightEntry, RefusalsAskAgainWithoutWriting) {
  // The whole sequence of accepts is compared, so an extra question or a missing one fails even
  // when the message is right. Where the message does not wait for an answer, it is read on the
  // screen of the next question, so its accept is one after the refused entry.
  struct Case {
    Typed typed;
    std::vector<std::string> accepts;
    int message_at;  // the accept whose screen shows the message, from 1
    std::string message;
    const char* comment;
  } cases[] = {
      {{"Y", "2001", "9999"}, {"at 10,28 width 1", "at 22,13 width 4", "at 22,13 width 4"}, 3, "No Such Account",
       "an account not on file"},
      {{"Y", "1001", "1", "8", "1", "599", "9", "", "9999"},
       {"at 10,28 width 1", "at 22,13 width 4", "at 17,71 width 1", "at 7,3 width 1", "at 7,3 width 1",
        "at 7,9 width 3", "at 17,71 width 1", "at 19,31 width 1", "at 22,13 width 4"},
       5, "Invalid Sport", "sport 8 is asked again on the same row; then team 599 is not on file"},
      {{"Y", "1001", "1", "1", "599", "9", "", "9999"},
       {"at 10,28 width 1", "at 22,13 width 4", "at 17,71 width 1", "at 7,3 width 1", "at 7,9 width 3",
        "at 17,71 width 1", "at 19,31 width 1", "at 22,13 width 4"},
       6, "Invalid Team", "a team not on file goes back to the wager choice"},
      {{"Y", "101", "3", "", "9", "", "9999"},
       {"at 10,28 width 1", "at 22,13 width 4", "at 17,71 width 1", "at 19,30 width 1", "at 17,71 width 1",
        "at 19,31 width 1", "at 22,13 width 4"},
       4, "Barred (Par/Tea)", "a layoff account takes no parlay"},
  };
  for (const Case& c : cases) {
    TestOffice office;
    open_entry_office(office);
    std::string sport = "1";
    auto run = run_wagers(office, c.typed, sport);
    EXPECT_FALSE(run.script_ended) << c.comment;
    EXPECT_EQ(accepts_of(run.transcript), c.accepts) << c.comment;
    // Row 19 must hold the message and nothing else, because the full row is compared.
    EXPECT_EQ(rows_at_accept_of(run.transcript, c.message_at)[18], row_of({{13, c.message}})) << c.comment;
  }
}

// The account line of row 22 belongs to the account on the screen: after "No Such Account"
// nothing of the account served before stays there.
TEST(StraightEntry, NoSuchAccountClearsTheAccountLineOfTheOneBefore) {
  TestOffice office;
  open_entry_office(office);
  // Balance, year to date and last amount are all nonzero, and the balance is negative so that its
  // marker appears; a field left blank by the fixture could not show whether it was cleared.
  office.put(account(1010, "SMITH", -1234, 55, "261101", -20));
  std::string sport = "1";
  auto run = run_wagers(office, {"Y", "1010", "9", "", "2001", "9999"}, sport);
  ASSERT_FALSE(run.script_ended);
  // One accept for each typed value. Accept 3 is the wager choice with account 1010 on the screen,
  // and accept 6 asks for an account again after 2001 was refused.
  ASSERT_EQ(accepts_of(run.transcript).size(), 6u);
  auto served = rows_at_accept_of(run.transcript, 3)[21];
  EXPECT_EQ(served, row_of({{13, "1010"}, {22, "SMITH"}, {37, "55"}, {46, "-1,234"}, {54, "*"}, {63, "-20"}}))
      << "the fixture shows every field of the line";
  auto after = rows_at_accept_of(run.transcript, 6);
  EXPECT_EQ(after[18], row_of({{13, "No Such Account"}}));
  EXPECT_EQ(after[21], "") << "name, year to date, balance, its marker and last activity cleared";
}

}  // namespace
}  // namespace tb::testing
