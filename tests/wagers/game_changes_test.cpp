// A line or total typed at the counter moves both teams of the game in one unit: when
// either team has no slot left for it, neither record changes.
#include "wagers/game_changes.h"

#include <gtest/gtest.h>

#include "common/storage/unit_of_work.h"
#include "support/wager_entry.h"

namespace tb::testing {
namespace {

const Sport kNba{'1'};
constexpr int kLakers = 501, kCeltics = 502;

// Every slot of the team taken: lines +1.0 to +8.0 and totals 201 to 204, the last of each current.
void fill_slots(TestOffice& office, int team_no) {
  LineRecord team = office.line(line_key(kNba, kEntryDate, team_no));
  for (int k = 1; k <= 8; ++k) team.set(line::slot_line(k), 10 * k);
  for (int k = 1; k <= 4; ++k) team.set(line::slot_total(k), 2000 + 10 * k);
  team.set(line::line_slots_used, 8);
  team.set(line::cur_line_slot, 8);
  team.set(line::total_slots_used, 4);
  team.set(line::cur_total_slot, 4);
  UnitOfWork unit(office.office());
  LineFile lines(office.office());
  ASSERT_TRUE(lines.rewrite(team).is_ok());
  unit.commit();
}

TEST(GameChanges, BothTeamsChangeInOneUnitOrNeitherDoes) {
  struct Case {
    int full_team;  // 0: none
    bool total;
    Amount typed;
    bool made;
    Amount lakers_current, celtics_current;  // line or total now current
    const char* comment;
  };
  const Case kCases[] = {
      {0, false, -55, true, -55, 55, "LAKERS to -5.5, CELTICS to +5.5"},
      {kCeltics, false, -55, false, -45, 80,
       "CELTICS have no slot for +5.5: LAKERS' new line, already set in the unit, is not kept"},
      {kLakers, false, 35, false, 80, 45, "LAKERS have no slot for +3.5: nothing changes"},
      {kLakers, false, 30, true, 30, -30, "LAKERS offered +3.0 before: found again, no slot needed"},
      {kCeltics, true, 2255, false, 2215, 2040,
       "CELTICS hold four totals: 225.5 goes on neither team"},
      {0, true, 2255, true, 2255, 2255, "a total goes on both teams"},
  };
  for (const Case& c : kCases) {
    TestOffice office;
    open_entry_office(office);
    if (c.full_team != 0) fill_slots(office, c.full_team);
    wagers::EntryFiles files(office.office(), office.clock(), kClerk);
    files.sched_date = std::string(kEntryDate);
    const bool made = c.total ? wagers::change_total_of_game(files, kNba, kLakers, c.typed)
                              : wagers::change_line_of_game(files, kNba, kLakers, c.typed);
    EXPECT_EQ(made, c.made) << c.comment;
    const LineRecord lakers = office.line(line_key(kNba, kEntryDate, kLakers));
    const LineRecord celtics = office.line(line_key(kNba, kEntryDate, kCeltics));
    auto current = [&](const LineRecord& team) {
      return c.total ? team.get(line::slot_total(int(team.get(line::cur_total_slot))))
                     : team.get(line::slot_line(int(team.get(line::cur_line_slot))));
    };
    EXPECT_EQ(current(lakers), c.lakers_current) << c.comment;
    EXPECT_EQ(current(celtics), c.celtics_current) << c.comment;
  }
}

}  // namespace
}  // namespace tb::testing
