// Wager entry and the settlement of its date at two terminals: while wagers of a date are
// being taken no settlement of that date may grade it, and while a date is being settled
// its wagers are not taken.
#include <gtest/gtest.h>

#include "common/storage/date_claim.h"
#include "common/storage/unit_of_work.h"
#include "settle/settle.h"
#include "support/office_fixtures.h"
#include "support/scripted_keys.h"
#include "support/wager_entry.h"
#include "wagers/wagers.h"

namespace tb::testing {
namespace {

constexpr std::string_view kOtherDate = "261222";

void score_team(TestOffice& office, int team_no, Amount score) {
  LineRecord team = office.line(line_key(Sport('1'), kEntryDate, team_no));
  team.set(line::final_score, score);
  UnitOfWork unit(office.office());
  LineFile lines(office.office());
  ASSERT_TRUE(lines.rewrite(team).is_ok());
  unit.commit();
}

TEST(WagersWhileSettled, ADateBeingSettledTakesNoWagers) {
  TestOffice office;
  open_entry_office(office);
  const DateClaim settling(office.office(), DateWork::kSettlement, kEntryDate);
  std::string sport = "1";
  auto run = run_wagers(office, {"Y", ""}, sport);
  ASSERT_FALSE(run.script_ended);
  EXPECT_EQ(accepts_of(run.transcript), (std::vector<std::string>{"at 10,28 width 1", "at 24,50 width 1"}))
      << "told, then the call ends";
  EXPECT_EQ(rows_at_accept_of(run.transcript, 2)[23],
            row_of({{1, "This Date Is Being Settled"}, {28, "... Enter to Continue"}}));

  // Another date typed in the dialog is not held by the settlement: its wagers are taken.
  auto other = run_wagers(office, {"N", std::string(kOtherDate), "9999"}, sport);
  ASSERT_FALSE(other.script_ended);
  EXPECT_EQ(accepts_of(other.transcript),
            (std::vector<std::string>{"at 10,28 width 1", "at 12,17 width 6", "at 22,13 width 4"}));
}

TEST(SettlementWhileWagersAreTaken, TheDateOfTheOpenEntryIsNotSettled) {
  TestOffice office;
  open_entry_office(office);
  TestOffice::Run settle;
  std::string sport = "1";
  // While the second account is typed, after the first one's wager on LAKERS, their game is
  // scored (LAKERS -4.5 win by 10: a settlement would grade the wager) and the settlement
  // comes. The second account bets on KNICKS, whose game has no score: entry takes no wager
  // on a scored game.
  auto entry = office.run(
      [&](Platform& p) {
        CallParameters params{"  ", std::string(kEntryDate), sport, ""};
        wagers::take_wagers(p, params);
      },
      day_of_visits({{1001, {straight('1', 501, 100)}}, {1002, {straight('1', 503, 40)}}}), [&](int n) {
        if (n != 10) return;
        score_team(office, 501, 110);
        score_team(office, 502, 100);
        CallParameters params{"  ", std::string(kEntryDate), " ", " "};
        settle = office.run_elsewhere([&](Platform& p) { settle::settle(p, params); }, full_run_script('D'));
      });
  ASSERT_FALSE(entry.script_ended);
  ASSERT_EQ(accepts_of(entry.transcript).at(9), "at 22,13 width 4") << "the second account";
  ASSERT_FALSE(settle.script_ended) << "the settlement was told and ended";
  auto accepts = accepts_of(settle.transcript);
  ASSERT_EQ(accepts.size(), 6u);
  EXPECT_EQ(accepts[4], "at 13,46 width 1") << "the dialog's go-ahead";
  EXPECT_EQ(accepts[5], "at 24,58 width 1");
  EXPECT_EQ(rows_at_accept_of(settle.transcript, 6)[23],
            row_of({{1, "Wagers Being Entered For This Date"}, {36, "... Enter to Continue"}}));
  EXPECT_EQ(office.cust(wager_key(1001, kEntryDate, Sport('1'), 501, 1)).get(cust::wager_status), "0")
      << "the wager taken before is not graded";
  EXPECT_EQ(office.cust(master_key(1001)).get(cust::balance), 0);
  EXPECT_TRUE(office.has_cust(wager_key(1002, kEntryDate, Sport('1'), 503, 1))) << "the entry went on";
  EXPECT_TRUE(DateClaim(office.office(), DateWork::kSettlement, kEntryDate).held())
      << "the claim ended with the entry";
}

TEST(SettlementWhileWagersAreTaken, TheClaimIsOnTheDateTypedInTheDialog) {
  TestOffice office;
  open_entry_office(office);
  std::string sport = "1";
  std::optional<bool> passed_held, typed_held;
  auto run = office.run(
      [&](Platform& p) {
        CallParameters params{"  ", std::string(kEntryDate), sport, ""};
        wagers::take_wagers(p, params);
      },
      {"N", std::string(kOtherDate), "9999"}, [&](int n) {
        if (n != 3) return;
        passed_held = DateClaim(office.office(), DateWork::kSettlement, kEntryDate).held();
        DateClaim typed(office.office(), DateWork::kSettlement, kOtherDate);
        typed_held = typed.held();
        if (!typed.held()) {
          EXPECT_EQ(typed.in_the_way(), DateWork::kWagerEntry);
        }
      });
  ASSERT_FALSE(run.script_ended);
  EXPECT_EQ(passed_held, true) << "the date passed and not kept is free";
  EXPECT_EQ(typed_held, false) << "the date typed is held by the entry";
}

}  // namespace
}  // namespace tb::testing
