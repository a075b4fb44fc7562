// A parlay whose record cannot be written at the end: another terminal has taken the
// account's last free sequence digits on the first team while its legs were typed. The legs'
// shares were only in hand, to be counted with the record in its unit; the refusal leaves
// every one uncounted, so the counters hold only the stakes on file. A round robin stops at the record refused and keeps
// the shares of the parlays written before it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/storage/unit_of_work.h"
#include "support/office_fixtures.h"
#include "support/scripted_keys.h"
#include "support/wager_entry.h"
#include "wagers/wagers.h"

namespace tb::testing {
namespace {

using ::testing::HasSubstr;

constexpr int kAcct = 1001;

LineRecord team_of(TestOffice& office, char sport, int team_no) {
  return office.line(line_key(Sport(sport), kEntryDate, team_no));
}

// Counters as a day of earlier wagers left them, typed by hand.
void set_counters(TestOffice& office, char sport, int team_no, Amount parlay, Amount action) {
  LineRecord team = team_of(office, sport, team_no);
  team.set(line::parlay_handle, parlay);
  team.set(sport == '6' ? line::ml_action(1) : line::slot_line_action(1), action);
  UnitOfWork unit(office.office());
  LineFile lines(office.office());
  ASSERT_TRUE(lines.rewrite(team).is_ok());
  unit.commit();
}

// The other terminal: nine straight bets of the account on `team_no`, every digit taken.
void take_every_digit(TestOffice& office, char sport, int team_no) {
  for (int seq = 1; seq <= 9; ++seq) office.put(straight_bet({kAcct, kEntryDate, seq}, sport, team_no, 0, 5));
}

// The wager typed for the account, then Enter at the message; the other terminal writes
// while the wager's last answer waits.
TestOffice::Run run_with_digits_taken(TestOffice& office, const Typed& wager, char sport, int team_no) {
  Typed typed = wager;
  typed.push_back("");
  Typed script = one_visit(kAcct, {typed});
  int last_answer = 2 + int(wager.size());  // after "Y" and the account
  CallParameters params{"  ", std::string(kEntryDate), "1", ""};
  return office.run([&](Platform& p) { wagers::take_wagers(p, params); }, script, [&](int accept) {
    if (accept == last_answer) take_every_digit(office, sport, team_no);
  });
}

struct Counted {
  char sport;
  int team_no;
  Amount parlay_handle, action;
};

TEST(RefusedParlay, SharesOfALastWriteRefusedAreNeverCounted) {
  struct Case {
    const char* name;
    Typed wager;
    char first_sport;
    int first_team;
    std::vector<Counted> before;  // and after: nothing of the refused wager stays
  };
  const std::vector<Case> cases = {
      {"parlay of 100 on LAKERS and KNICKS",
       parlay({{'1', 501, '0'}, {'1', 503, '0'}}, 100), '1', 501, {{'1', 501, 40, 25}, {'1', 503, 10, 7}}},
      {"teaser of 90 on LAKERS, KNICKS and JETS",
       teaser({{'1', 501}, {'1', 503}, {'3', 101}}, '1', 90), '1', 501,
       {{'1', 501, 40, 25}, {'1', 503, 10, 7}, {'3', 101, 0, 3}}},
      {"baseball parlay of 60 on METS and DODGERS",
       baseball_parlay({{'6', 901, '0'}, {'6', 905, '0'}}, 60), '6', 901, {{'6', 901, 30, 12}, {'6', 905, 0, 0}}},
  };
  for (const Case& c : cases) {
    TestOffice office;
    open_entry_office(office);
    for (const Counted& team : c.before) set_counters(office, team.sport, team.team_no, team.parlay_handle, team.action);
    auto run = run_with_digits_taken(office, c.wager, c.first_sport, c.first_team);
    EXPECT_FALSE(run.script_ended) << c.name;
    EXPECT_THAT(run.transcript, HasSubstr("Max.# Bets/Team")) << c.name << ": the refusal is shown";
    for (const Counted& team : c.before) {
      LineRecord after = team_of(office, team.sport, team.team_no);
      EXPECT_EQ(after.get(line::parlay_handle), team.parlay_handle) << c.name << " team " << team.team_no;
      EXPECT_EQ(after.get(team.sport == '6' ? line::ml_action(1) : line::slot_line_action(1)), team.action)
          << c.name << " team " << team.team_no;
      if (team.sport != '6') {  // a baseball record keeps its pitcher there
        EXPECT_EQ(after.get(line::teaser_handle), 0) << c.name << " team " << team.team_no;
      }
      EXPECT_EQ(after.get(line::straight_handle), 0) << c.name << " team " << team.team_no;
    }
  }
}

TEST(RefusedParlay, ALegThatCannotBeCountedTakesBackTheLegsBeforeIt) {
  TestOffice office;
  open_entry_office(office);
  set_counters(office, '1', 501, 40, 25);
  set_counters(office, '1', 503, 999990, 7);
  Typed wager = parlay({{'1', 501, '0'}, {'1', 503, '0'}}, 100);
  wager.back() = "";  // no key is asked on KNICKS: Enter at the message instead
  std::string sport = "1";
  auto run = run_wagers(office, one_visit(kAcct, {wager}), sport);
  ASSERT_FALSE(run.script_ended);
  EXPECT_THAT(run.transcript, HasSubstr("Game Action Full .. Wager Not Taken"));
  EXPECT_FALSE(office.has_cust(wager_key(kAcct, kEntryDate, Sport('1'), 501, 1)));
  LineRecord lakers = team_of(office, '1', 501), knicks = team_of(office, '1', 503);
  EXPECT_EQ(lakers.get(line::parlay_handle), 40);
  EXPECT_EQ(lakers.get(line::slot_line_action(1)), 25);
  EXPECT_EQ(knicks.get(line::parlay_handle), 999990);
  EXPECT_EQ(knicks.get(line::slot_line_action(1)), 7);
}

TEST(RefusedParlay, ARoundRobinStoppedAtARecordKeepsOnlyTheSharesOfThoseWritten) {
  TestOffice office;
  open_entry_office(office);
  set_counters(office, '1', 501, 40, 25);
  set_counters(office, '1', 503, 10, 7);
  set_counters(office, '3', 102, 0, 0);
  // Pairs (1,2) and (1,3) are keyed on LAKERS and written; (2,3) on KNICKS is refused.
  auto run = run_with_digits_taken(office, round_robin({{'1', 501, '0'}, {'1', 503, '0'}, {'3', 102, '0'}}, 100, 'N'),
                                   '1', 503);
  ASSERT_FALSE(run.script_ended);
  EXPECT_THAT(run.transcript, HasSubstr("Max.# Bets/Team"));
  EXPECT_TRUE(office.has_cust(wager_key(kAcct, kEntryDate, Sport('1'), 501, 1)));
  EXPECT_TRUE(office.has_cust(wager_key(kAcct, kEntryDate, Sport('1'), 501, 2)));
  EXPECT_EQ(office.cust(wager_key(kAcct, kEntryDate, Sport('1'), 503, 1)).get(cust::wager_type), "STR")
      << "the other terminal's";
  LineRecord lakers = team_of(office, '1', 501), knicks = team_of(office, '1', 503),
             patriots = team_of(office, '3', 102);
  EXPECT_EQ(lakers.get(line::parlay_handle), 140) << "40 and two shares of 50";
  EXPECT_EQ(lakers.get(line::slot_line_action(1)), 125);
  EXPECT_EQ(knicks.get(line::parlay_handle), 60) << "10 and the share of (1,2) only";
  EXPECT_EQ(knicks.get(line::slot_line_action(1)), 57);
  EXPECT_EQ(patriots.get(line::parlay_handle), 50) << "the share of (1,3) only";
  EXPECT_EQ(patriots.get(line::slot_line_action(1)), 50);
}

}  // namespace
}  // namespace tb::testing
