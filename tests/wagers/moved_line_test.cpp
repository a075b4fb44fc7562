// A line or total moved at another terminal between what the operator saw and the write:
// the wager keeps the line shown and its stake is counted at that line's slot, not at the
// new line the other terminal made current.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/storage/unit_of_work.h"
#include "support/office_fixtures.h"
#include "support/wager_entry.h"
#include "wagers/wagers.h"

namespace tb::testing {
namespace {

using ::testing::HasSubstr;

constexpr int kAcct = 1001;

LineRecord lakers_of(TestOffice& office) { return office.line(line_key(Sport('1'), kEntryDate, 501)); }

void rewrite(TestOffice& office, const LineRecord& team) {
  UnitOfWork unit(office.office());
  LineFile lines(office.office());
  ASSERT_TRUE(lines.rewrite(team).is_ok());
  unit.commit();
}

// LAKERS as the day had them: -4.5 in slot 1 with 100 on it, 221.5 with 40 over and 60 under.
void earlier_stakes(TestOffice& office) {
  LineRecord lakers = lakers_of(office);
  lakers.set(line::slot_line_action(1), 100);
  lakers.set(line::slot_total_action(1), 40);
  lakers.set(line::slot_total_action(5), 60);
  rewrite(office, lakers);
}

// The other terminal moves LAKERS to -5.5 and 220 (slot 2 of each, now current), where
// wagers of its own are already counted.
void move_lakers(TestOffice& office) {
  LineRecord lakers = lakers_of(office);
  lakers.set(line::slot_line(2), -55);
  lakers.set(line::slot_line_action(2), 20);
  lakers.set(line::line_slots_used, 2);
  lakers.set(line::cur_line_slot, 2);
  lakers.set(line::slot_total(2), 2200);
  lakers.set(line::slot_total_action(2), 5);
  lakers.set(line::slot_total_action(6), 8);
  lakers.set(line::total_slots_used, 2);
  lakers.set(line::cur_total_slot, 2);
  rewrite(office, lakers);
}

struct Actions {
  Amount line1, line2, over1, over2, under1, under2;
};

TEST(MovedLine, TheStakeCountsAtTheLineTheOperatorSaw) {
  struct Case {
    const char* name;
    Typed wager;
    int moved_before;  // the answer of the wager (from 1) the other terminal moves the line before
    Actions after;
  };
  const std::vector<Case> cases = {
      {"straight 50 on LAKERS -4.5", straight('1', 501, 50), 5, {150, 20, 40, 5, 60, 8}},
      {"total 30 under 221.5", total('1', 501, 30, '2'), 6, {100, 20, 40, 5, 90, 8}},
      {"total 30 over 221.5", total('1', 501, 30, '1'), 6, {100, 20, 70, 5, 60, 8}},
      {"parlay of 100, LAKERS -4.5 first", parlay({{'1', 501, '0'}, {'1', 503, '0'}}, 100), 7,
       {150, 20, 40, 5, 60, 8}},
      {"parlay of 100, KNICKS first, LAKERS over", parlay({{'1', 503, '0'}, {'1', 501, '1'}}, 100), 10,
       {100, 20, 90, 5, 60, 8}},
      {"round robin of 100 on three games, LAKERS -4.5 in two parlays",
       round_robin({{'1', 501, '0'}, {'1', 503, '0'}, {'3', 102, '0'}}, 100, 'N'), 14, {200, 20, 40, 5, 60, 8}},
  };
  for (const Case& c : cases) {
    TestOffice office;
    open_entry_office(office);
    earlier_stakes(office);
    CallParameters params{"  ", std::string(kEntryDate), "1", ""};
    const int moved_at = 2 + c.moved_before;  // after "Y" and the account
    auto run = office.run([&](Platform& p) { wagers::take_wagers(p, params); }, one_visit(kAcct, {c.wager}),
                          [&](int accept) {
                            if (accept == moved_at) move_lakers(office);
                          });
    EXPECT_FALSE(run.script_ended) << c.name;
    LineRecord lakers = lakers_of(office);
    EXPECT_EQ(lakers.get(line::slot_line_action(1)), c.after.line1) << c.name;
    EXPECT_EQ(lakers.get(line::slot_line_action(2)), c.after.line2) << c.name;
    EXPECT_EQ(lakers.get(line::slot_total_action(1)), c.after.over1) << c.name;
    EXPECT_EQ(lakers.get(line::slot_total_action(2)), c.after.over2) << c.name;
    EXPECT_EQ(lakers.get(line::slot_total_action(5)), c.after.under1) << c.name;
    EXPECT_EQ(lakers.get(line::slot_total_action(6)), c.after.under2) << c.name;
    EXPECT_EQ(lakers.get(line::cur_line_slot), 2) << c.name << ": the other terminal's line stays current";
    EXPECT_EQ(lakers.get(line::cur_total_slot), 2) << c.name;
  }
}

TEST(MovedLine, AStraightKeepsTheLineShownOnItsRecord) {
  TestOffice office;
  open_entry_office(office);
  CallParameters params{"  ", std::string(kEntryDate), "1", ""};
  auto run = office.run([&](Platform& p) { wagers::take_wagers(p, params); },
                        one_visit(kAcct, {straight('1', 501, 50)}), [&](int accept) {
                          if (accept == 7) move_lakers(office);
                        });
  ASSERT_FALSE(run.script_ended);
  EXPECT_EQ(office.cust(wager_key(kAcct, kEntryDate, Sport('1'), 501, 1)).get(cust::wager_line), -45);
  EXPECT_EQ(lakers_of(office).get(line::straight_handle), 50);
}

// The other terminal's record has eight lines and -4.5 is none of them (a schedule imported
// again, say): the stake has no slot to be counted at, so the wager is not taken.
TEST(MovedLine, ALineSeenWithNoSlotLeftIsNotTaken) {
  TestOffice office;
  open_entry_office(office);
  CallParameters params{"  ", std::string(kEntryDate), "1", ""};
  Typed wager = straight('1', 501, 50);
  wager.push_back("");  // Enter at the message
  auto run = office.run([&](Platform& p) { wagers::take_wagers(p, params); }, one_visit(kAcct, {wager}),
                        [&](int accept) {
                          if (accept != 7) return;
                          LineRecord lakers = lakers_of(office);
                          Amount line = -10;
                          for (int k = 1; k <= 8; ++k, line -= 10) lakers.set(line::slot_line(k), line);
                          lakers.set(line::line_slots_used, 8);
                          lakers.set(line::cur_line_slot, 8);
                          rewrite(office, lakers);
                        });
  ASSERT_FALSE(run.script_ended);
  EXPECT_THAT(run.transcript, HasSubstr("Game Action Full .. Wager Not Taken"));
  EXPECT_FALSE(office.has_cust(wager_key(kAcct, kEntryDate, Sport('1'), 501, 1)));
  LineRecord lakers = lakers_of(office);
  EXPECT_EQ(lakers.get(line::straight_handle), 0);
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(lakers.get(line::slot_line_action(k)), 0) << "slot " << k;
  EXPECT_EQ(lakers.get(line::slot_line(8)), -80);
}

}  // namespace
}  // namespace tb::testing
