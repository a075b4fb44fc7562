// Wager entry killed while a wager with several teams is typed, after one or two of its legs
// were confirmed (each leg's warning already read what the wager in hand adds), leaves no
// share in any team record and no wager: the legs are counted only when the wager's record
// is written with them. The program runs as its own process and is killed with SIGKILL
// while it waits for the next leg.
#include <gtest/gtest.h>

#include <string>

#include "support/killed_program.h"
#include "support/wager_entry.h"

namespace tb::testing {
namespace {

std::string lines_of(const Typed& typed) {
  std::string lines;
  for (const std::string& line : typed) lines += line + "\n";
  return lines;
}

TEST(WagerEntryKilled, BetweenTheLegsOfAWagerLeavesEveryTeamAndTheWagerFileAsTheyWere) {
  struct Case {
    Typed typed;
    int answers_kept;  // of the wager's answers, from the choice on: up to a confirmed leg
    const char* comment;
  };
  const Case kCases[] = {
      {parlay({{'1', 501}, {'3', 101}, {'3', 104}}, 300), 7, "a parlay killed after its first leg's key 7"},
      {parlay({{'1', 501}, {'3', 101}, {'3', 104}}, 300), 11, "and after its second leg's key 7"},
      {teaser({{'3', 102}, {'3', 104}}, '2', 60), 7, "a teaser killed after its first leg"},
      {baseball_parlay({{'6', 901, '0'}, {'6', 905, '1'}}, 20), 7, "a baseball parlay killed after its first leg"},
  };
  for (const Case& c : kCases) {
    TestOffice office;
    open_entry_office(office);
    const std::vector<std::string> teams_before = records_of(office.office(), kLineFileKind);
    const std::vector<std::string> wagers_before = records_of(office.office(), kCustFileKind);
    Typed typed = {"Y", "1001"};
    typed.insert(typed.end(), c.typed.begin(), c.typed.begin() + c.answers_kept);
    const auto transcript = office.folder() / "screens.txt";
    {
      ProgramProcess run(office.db_path(), transcript, {"wagers", "  ", std::string(kEntryDate), "1"});
      run.type(lines_of(typed));
      // Every line typed goes into one accept: the next one waits for the leg after.
      const std::string waiting = "--- accept " + std::to_string(typed.size() + 1) + " at";
      ASSERT_TRUE(wait_for([&] { return transcript_shows(transcript, waiting); })) << c.comment;
      ASSERT_TRUE(run.kill_now()) << c.comment << ": the program ended before it could be killed";
    }
    EXPECT_EQ(records_of(office.office(), kLineFileKind), teams_before) << c.comment;
    EXPECT_EQ(records_of(office.office(), kCustFileKind), wagers_before) << c.comment;
  }
}

}  // namespace
}  // namespace tb::testing
