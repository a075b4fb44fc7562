// A cancel killed in the middle of its unit leaves the wager open, every team's counters
// and the journal as they were; the cancel done again afterwards takes back every share.
#include <gtest/gtest.h>

#include "support/killed_program.h"
#include "support/wager_entry.h"
#include "wagers/wagers.h"

namespace tb::testing {
namespace {

// Runs the wager program in its cancel mode on a connection opened from the paths, so that a child
// killed in it does not work through the test's own office. The arm function receives the Office
// of that connection and can set the kill there; left empty, the cancel runs to its end.
void cancel_on_own_connection(const std::filesystem::path& db, const std::filesystem::path& folder,
                              const std::vector<std::string>& answers, const std::function<void(Office&)>& arm = {}) {
  call_on_own_connection(db, folder, "2612211130", wagers::program(), {"C", std::string(kEntryDate), "1", ""},
                         answers, arm);
}

TEST(CancelKilled, AnywhereInItsUnitLeavesTheWagerTheTeamsAndTheJournalAsBefore) {
  TestOffice office;
  open_entry_office(office);
  std::string sport = "1";
  // The three legs lie in two sports, so the cancel has three team records to change besides the
  // wager and the journal.
  ASSERT_FALSE(
      run_wagers(office, one_visit(1001, {parlay({{'1', 501, '0'}, {'3', 102, '1'}, {'1', 503, '0'}}, 300)}), sport)
          .script_ended);
  // Taken once, after the wager is entered and before the first kill. Every kill is compared with
  // these same records, so a change left by one kill would also show at the next.
  const auto accounts = records_of(office.office(), kCustFileKind);
  const auto lines = records_of(office.office(), kLineFileKind);
  const auto journal = records_of(office.office(), kJournalFileKind);
  const std::string key = wager_key(1001, kEntryDate, Sport('1'), 501, 1);
  // The same answers serve the three killed runs and the last full one, because each killed cancel
  // must leave the wager open to be cancelled again.
  const std::vector<std::string> answers{"1001", "1", "501", "1", "Y", "", "9999"};

  struct KillPoint {
    const FileKind& file;
    std::string key;
    const char* comment;
  };
  // The points lie in different files to show that the unit covers them together. At the first,
  // 501 and 102 have already been changed and 503 has not, so a cancel that committed team by team
  // would fail here.
  const KillPoint points[] = {
      {kLineFileKind, line_key(Sport('3'), kEntryDate, 102), "PATRIOTS' share taken back, KNICKS' not yet"},
      {kJournalFileKind, "", "the first row of the cancel"},
      {kCustFileKind, key, "the wager marked cancelled"},
  };
  for (const KillPoint& point : points) {
    // The result must be true, or the kill point was not reached and the comparisons below would
    // not be testing an interrupted cancel.
    EXPECT_TRUE(killed_in_child([&] {
      cancel_on_own_connection(office.db_path(), office.folder(), answers,
                               [&](Office& own) { kill_when_changed(own, point.file, point.key); });
    })) << point.comment << ": not killed there";
    EXPECT_EQ(records_of(office.office(), kCustFileKind), accounts) << point.comment;
    EXPECT_EQ(records_of(office.office(), kLineFileKind), lines) << point.comment;
    EXPECT_EQ(records_of(office.office(), kJournalFileKind), journal) << point.comment;
  }

  cancel_on_own_connection(office.db_path(), office.folder(), answers);
  EXPECT_EQ(office.cust(key).get(cust::wager_status), "C");
  // This parlay is the only wager in the office, so a share fully taken back leaves each handle at
  // exactly 0.
  for (auto [sport_code, team_no] : {std::pair{'1', 501}, {'3', 102}, {'1', 503}})
    EXPECT_EQ(office.line(line_key(Sport(sport_code), kEntryDate, team_no)).get(line::parlay_handle), 0)
        << sport_code << team_no;
}

}  // namespace
}  // namespace tb::testing
