// review's three functions from the office menu: "11" asks the sport and runs the line
// analysis of that sport, "12" the account activity, "13" the wager deletion, each with
// the menu's schedule date, and the menu comes back when each ends.
#include <gtest/gtest.h>

#include "menu/office_menu.h"
#include "review_run.h"
#include "support/office_fixtures.h"
#include "support/record_builders.h"
#include "tools/programs.h"

namespace tb::testing {
namespace {

const std::string kChoice = "at 24,12 width 4";

TEST(ReviewFromTheMenu, EachFunctionRunsAndTheMenuComesBack) {
  TestOffice office("2612221030");
  open_office(office);
  office.put(team_with_action('7', kReviewDate, 3, "BRUINS", {{-15, 400}}));
  office.put(team_with_action('7', kReviewDate, 4, "RANGERS", {{15, 100}}));
  office.put(account(1, "SMITH", 10));
  office.put(straight_bet({.acct_no = 1, .date = "261130"}, '7', 3, -15, 100));
  auto run = office.run([&](Platform& p) { office_menu(p, programs()); },
                        {"11", "7", "", "3", "9", "12", "", "1", "9999", "13", "1", "", "99"});
  EXPECT_FALSE(run.script_ended);
  const std::vector<std::string> accepts{
      kChoice, "at 24,9 width 1", "at 10,28 width 1", "at 24,23 width 3", "at 24,71 width 1",  // line analysis
      kChoice, "at 10,28 width 1", "at 22,13 width 4", "at 22,13 width 4",                    // account activity
      kChoice, "at 24,33 width 1", "at 24,19 width 1",                                        // wager deletion
      kChoice,
  };
  EXPECT_EQ(accepts_of(run.transcript), accepts);
  EXPECT_EQ(row_at(run, 5, 2).substr(23, 13), "LINE ANALYSIS");
  EXPECT_EQ(row_at(run, 5, 4).substr(67, 6), "HOCKEY") << "the sport typed on the menu";
  EXPECT_EQ(row_at(run, 5, 9).substr(3, 3), "  3") << "team numbers without their leading zeros";
  EXPECT_EQ(row_at(run, 9, 22).substr(21, 5), "SMITH");
  EXPECT_EQ(row_at(run, 12, 2).substr(66, 8), "26/12/22") << "the menu's schedule date, today's";
  EXPECT_EQ(row_at(run, 12, 10).substr(59, 4), "   1") << "the wager of 26/11/30 is purged";
  EXPECT_EQ(row_at(run, 13, 2).substr(23, 11), "OFFICE MENU");
}

}  // namespace
}  // namespace tb::testing

namespace tb::testing {
namespace {

TEST(ReviewModes, AModeReviewDoesNotKnowReturnsAtOnce) {
  for (std::string mode : {"X", " ", "a", ""}) {
    TestOffice office;
    open_office(office);
    auto run = run_review(office, "3", mode, {});
    EXPECT_FALSE(run.script_ended) << "mode [" << mode << "]";
    EXPECT_TRUE(accepts_of(run.transcript).empty()) << "mode [" << mode << "]";
  }
}

}  // namespace
}  // namespace tb::testing
