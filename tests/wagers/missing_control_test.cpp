// An office lacking one sport's control record: that sport has no odds to pay its wagers at,
// so wager entry refuses them with the message every program gives for the missing record,
// and takes the other sports at their own odds.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/storage/unit_of_work.h"
#include "support/office_fixtures.h"
#include "support/scripted_keys.h"
#include "support/wager_entry.h"

namespace tb::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

constexpr int kAcct = 1001;
const std::string kMessage = "Control Record 3000000000 Missing - Restore It With tallybook import LINEFILE";

void erase_control(TestOffice& office, char sport) {
  UnitOfWork unit(office.office());
  LineFile lines(office.office());
  ASSERT_TRUE(lines.erase(control_key(Sport(sport))).is_ok());
  unit.commit();
}

// The NFL's record is gone; each wager is typed, refused, and the NBA straight after it taken.
TEST(MissingControl, TheSportsWagersAreRefusedAndTheOthersTaken) {
  struct Case {
    Typed refused;  // up to the sport refused, then Enter at the message
    const char* comment;
  } cases[] = {
      {{"1", "3", ""}, "a straight bet on the NFL"},
      {{"2", "3", ""}, "an NFL total"},
      {{"3", "2", "3", ""}, "a parlay whose first team is the NFL's"},
      {{"4", "2", "3", ""}, "an NFL teaser, before its points are asked"},
      {{"5", "3", "1", "501", "0", "25", "3", ""}, "a round robin with an NFL game: every game can head a parlay"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.comment);
    TestOffice office;
    open_entry_office(office);
    erase_control(office, '3');
    std::string sport = "1";
    auto run = run_wagers(office, one_visit(kAcct, {c.refused, straight('1', 502, 20)}), sport);
    ASSERT_FALSE(run.script_ended) << c.comment;
    auto accepts = accepts_of(run.transcript);
    int message_at = 2 + int(c.refused.size());  // after "Y" and the account
    EXPECT_EQ(accepts[message_at - 1], "at 24,79 width 1") << c.comment;
    EXPECT_EQ(rows_at_accept_of(run.transcript, message_at)[23], kMessage) << c.comment;
    EXPECT_EQ(accepts[message_at], "at 17,71 width 1") << c.comment << ": back to the wager choice";
    std::vector<std::string> wagers;
    for (const std::string& record : records_of(office.office(), kCustFileKind))
      if (record.starts_with("1001") && record.substr(4, 6) != "000000") wagers.push_back(record.substr(0, 15));
    EXPECT_EQ(wagers, std::vector<std::string>{"100126122115021"}) << c.comment << ": only the NBA straight";
    CustRecord taken = office.cust(wager_key(kAcct, kEntryDate, Sport('1'), 502, 1));
    EXPECT_EQ(taken.get(cust::lay_odds), 110) << c.comment;
    EXPECT_EQ(taken.get(cust::take_odds), 10) << c.comment;
  }
}

// The sports after the missing one keep their own odds, and a leg of the NFL in another
// sport's parlay is paid at that sport's odds like any leg.
TEST(MissingControl, OtherSportsParlaysArePaidAtTheirOwnOdds) {
  TestOffice office;
  open_entry_office(office);
  erase_control(office, '3');
  std::string sport = "1";
  auto run = run_wagers(office,
                        one_visit(kAcct, {parlay({{'7', 301}, {'1', 501}}, 40), parlay({{'1', 503}, {'3', 101}}, 40)}),
                        sport);
  ASSERT_FALSE(run.script_ended);
  EXPECT_THAT(run.transcript, Not(HasSubstr(kMessage)));
  CustRecord hockey = office.cust(wager_key(kAcct, kEntryDate, Sport('7'), 301, 1));
  EXPECT_EQ(hockey.get(cust::lay_odds), 100) << "two hockey teams: 10.0/22";
  EXPECT_EQ(hockey.get(cust::take_odds), 22);
  CustRecord nba = office.cust(wager_key(kAcct, kEntryDate, Sport('1'), 503, 1));
  EXPECT_EQ(nba.get(cust::lay_odds), 100) << "two NBA teams: 10.0/28";
  EXPECT_EQ(nba.get(cust::take_odds), 28);
}

}  // namespace
}  // namespace tb::testing
