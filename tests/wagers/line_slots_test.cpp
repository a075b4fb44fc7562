/*
 * Checks how a team record keeps the lines and totals it has offered, in numbered slots with a
 * count of those used and the number of the current one. set_line and set_total change what is on
 * offer: they find the value in a slot or give it a new one, and make that slot current.
 * slot_for_line and slot_for_total only look for the slot where a stake belongs, adding one if
 * need be, and leave the current slot alone. Each test builds its records in memory and reads the
 * fields back after the call.
 */
#include "wagers/line_slots.h"

#include <gtest/gtest.h>

namespace tb::wagers {
namespace {

// Team 007 of an NFL date with `lines` posted in slots 1.. and slot `current` current.
LineRecord team_with_lines(std::initializer_list<Amount> lines, int current) {
  LineRecord team = new_team_record(Sport('3'), "261221", 7, "BEARS");
  // Slots count from 1, so k is raised before each use and ends as the number of slots filled.
  int k = 0;
  for (Amount line : lines) team.set(line::slot_line(++k), line);
  team.set(line::line_slots_used, k);
  // Set apart from the count, since an earlier slot can be current: two lines with slot 1 current
  // is a valid record.
  team.set(line::cur_line_slot, current);
  return team;
}

struct LineCase {
  LineRecord team;
  Amount typed;
  SlotChange change;
  // Both are the values expected after the call. Finding an old line moves current but not used:
  // with -35 and -30 posted, typing -35 gives current 1, used 2.
  int current, used;
  Amount line_of_current;
  const char* comment;
};

TEST(LineSlots, ANewLineTakesANewSlotAndALineOfferedBeforeIsFoundAgain) {
  const LineCase cases[] = {
      {new_team_record(Sport('3'), "261221", 7, "BEARS"), -35, SlotChange::kPosted, 1, 1, -35,
       "nothing posted: the current slot takes the line"},
      {team_with_lines({-35}, 1), -35, SlotChange::kFound, 1, 1, -35, "the same line again: no new slot"},
      {team_with_lines({-35, -30}, 2), -35, SlotChange::kFound, 1, 2, -35, "an earlier line becomes current"},
      {team_with_lines({-35}, 1), -30, SlotChange::kNewSlot, 2, 2, -30, "a new line: slot 2"},
      {team_with_lines({+35}, 1), -35, SlotChange::kNewSlot, 2, 2, -35, "the sign makes a line differ"},
      {team_with_lines({-10, -15, -20, -25, -30, -35, -40}, 7), -45, SlotChange::kNewSlot, 8, 8, -45,
       "the eighth line still fits"},
      {team_with_lines({-10, -15, -20, -25, -30, -35, -40, -45}, 8), -50, SlotChange::kRefused, 8, 8, -45,
       "a ninth line is refused; current slot and count stay"},
      {team_with_lines({-10, -15, -20, -25, -30, -35, -40, -45}, 8), -10, SlotChange::kFound, 1, 8, -10,
       "with every slot taken a known line is still found"},
  };
  // Copied, not referenced: set_line changes the record it is given, and the table is const.
  for (auto c : cases) {
    EXPECT_EQ(set_line(c.team, c.typed), c.change) << c.comment;
    EXPECT_EQ(c.team.get(line::cur_line_slot), c.current) << c.comment;
    EXPECT_EQ(c.team.get(line::line_slots_used), c.used) << c.comment;
    EXPECT_EQ(shown_line(c.team), c.line_of_current) << c.comment;
  }
}

TEST(LineSlots, AFilledPlaceholderCountsAsInUseSoTheNextLineDoesNotOverwriteIt) {
  LineRecord team = new_team_record(Sport('3'), "261221", 7, "BEARS");
  ASSERT_EQ(set_line(team, -35), SlotChange::kPosted);
  // A stake on slot 1 makes an overwrite costly: if -30 replaced -35 there, the 400 would stand
  // against a line nobody bet at.
  team.set(line::slot_line_action(1), 400);
  ASSERT_EQ(set_line(team, -30), SlotChange::kNewSlot);
  EXPECT_EQ(team.get(line::slot_line(1)), -35);
  EXPECT_EQ(team.get(line::slot_line_action(1)), 400);
  EXPECT_EQ(team.get(line::slot_line(2)), -30);
}

TEST(LineSlots, TotalsHaveFourSlots) {
  LineRecord team = new_team_record(Sport('1'), "261221", 3, "LAKERS");
  EXPECT_EQ(set_total(team, 2155), SlotChange::kPosted);
  EXPECT_EQ(set_total(team, 2160), SlotChange::kNewSlot);
  EXPECT_EQ(set_total(team, 2165), SlotChange::kNewSlot);
  EXPECT_EQ(set_total(team, 2170), SlotChange::kNewSlot);
  EXPECT_EQ(current_total_slot(team), 4);
  // All four values differ, so the fifth finds no match and no room. It has to be refused before
  // anything is written, as the checks below show: count, current total and the field after the
  // last slot are unchanged.
  EXPECT_EQ(set_total(team, 2175), SlotChange::kRefused) << "a fifth total";
  EXPECT_EQ(team.get(line::total_slots_used), 4);
  EXPECT_EQ(shown_total(team), 2170);
  EXPECT_EQ(team.raw(line::slot_total(5)), "8888") << "slot 5 is the under action of total 1, not a total";
  // A full table still lets a known total be chosen again: 2160 is in slot 2, which becomes
  // current.
  EXPECT_EQ(set_total(team, 2160), SlotChange::kFound);
  EXPECT_EQ(current_total_slot(team), 2);
}

// Where a stake taken at a line the operator saw is counted, the game's current line
// left as another terminal made it.
struct CountedCase {
  LineRecord team;
  Amount seen;
  // slot is the expected return value, 0 meaning that the stake has no slot. current and used are
  // read from the record after the call; used grows when the line seen had to be added.
  int slot, current, used;
  Amount line_in_slot;
  const char* comment;
};

TEST(LineSlots, AStakeIsCountedAtTheSlotOfTheLineSeenAndTheCurrentLineStays) {
  const CountedCase cases[] = {
      {team_with_lines({-35, -30}, 2), -30, 2, 2, 2, -30, "the line seen is still current"},
      {team_with_lines({-35, -30}, 2), -35, 1, 2, 2, -35, "moved since: counted at the line seen, -3 stays current"},
      {team_with_lines({-40, -30}, 2), -35, 3, 2, 3, -35, "the line seen is in no slot: a new one, -3 stays current"},
      {new_team_record(Sport('3'), "261221", 7, "BEARS"), -35, 1, 1, 1, -35,
       "nothing posted in the current slot: the line goes there"},
      {team_with_lines({-10, -15, -20, -25, -30, -35, -40, -45}, 8), -50, 0, 8, 8, -45,
       "no slot left for the line seen: not counted, nothing changed"},
  };
  for (auto c : cases) {
    EXPECT_EQ(slot_for_line(c.team, c.seen), c.slot) << c.comment;
    EXPECT_EQ(c.team.get(line::cur_line_slot), c.current) << c.comment;
    EXPECT_EQ(c.team.get(line::line_slots_used), c.used) << c.comment;
    // With 0 returned there is no slot to read; slots are numbered from 1.
    if (c.slot != 0) {
      EXPECT_EQ(c.team.get(line::slot_line(c.slot)), c.line_in_slot) << c.comment;
    }
  }
}

TEST(LineSlots, AStakeAtATotalSeenIsCountedAtItsSlot) {
  LineRecord team = new_team_record(Sport('1'), "261221", 3, "LAKERS");
  team.set(line::slot_total(1), 2155);
  team.set(line::slot_total(2), 2160);
  team.set(line::total_slots_used, 2);
  team.set(line::cur_total_slot, 2);
  // An older total is matched without becoming current, so the game still shows 2160 afterwards.
  // set_total with the same value would have switched it to 2155.
  EXPECT_EQ(slot_for_total(team, 2155), 1);
  EXPECT_EQ(shown_total(team), 2160);
  EXPECT_EQ(slot_for_total(team, 2150), 3) << "a total in no slot takes the next";
  EXPECT_EQ(team.get(line::slot_total(3)), 2150);
  EXPECT_EQ(team.get(line::total_slots_used), 3);
  EXPECT_EQ(shown_total(team), 2160);
}

TEST(LineSlots, ADamagedSlotDigitReadsAsTheFirstSlot) {
  LineRecord team = team_with_lines({-35, -30}, 2);
  // 0 is below the first slot and 9, tried further down, is above the eighth. Both fall back to
  // slot 1, so the line shown is -35 and not the -30 that was current before.
  team.set(line::cur_line_slot, 0);
  EXPECT_EQ(current_line_slot(team), 1);
  EXPECT_EQ(shown_line(team), -35);
  team.set(line::cur_line_slot, 9);
  EXPECT_EQ(current_line_slot(team), 1);
}

}  // namespace
}  // namespace tb::wagers
