// A regrade killed in the middle of its unit leaves every file as it was before it (the
// journal included), and the regrade done again afterwards posts in full.
#include <gtest/gtest.h>

#include "common/records/office_files.h"
#include "common/storage/unit_of_work.h"
#include "settle/settle.h"
#include "support/killed_program.h"
#include "support/office_fixtures.h"

namespace tb::testing {
namespace {

std::vector<std::vector<std::string>> every_indexed_file(Office& office) {
  std::vector<std::vector<std::string>> files;
  for (const FileKind* kind : kOfficeFiles)
    if (kind->key_length > 0) files.push_back(records_of(office, *kind));
  return files;
}

// Settle on its own connection to the office, on the scripted terminal.
void call_settle(const std::filesystem::path& db, const std::filesystem::path& folder, std::string code,
                 const std::vector<std::string>& answers, const std::function<void(Office&)>& arm = {}) {
  call_on_own_connection(db, folder, "2612231030", settle::program(),
                         {std::move(code), std::string(kRunDate), " ", " "}, answers, arm);
}

// Game 001-002 settled 24-24, then corrected to 24-20: the over of 0100 and of the layoff
// 0101 (100 to win 100) turn from won to lost, the under of 0111 (50 to win 50) from lost to won.
TEST(RegradeKilled, AnywhereInItsUnitLeavesEveryFileAsBefore) {
  TestOffice office;
  open_office(office);
  for (int acct : {100, 101, 111}) office.put(account(acct, 1000));
  add_game(office, '3', 1, 24, 24);
  office.put(total_bet({.acct_no = 100}, '3', 1, '1', 455, 100));
  office.put(total_bet({.acct_no = 101}, '3', 1, '1', 455, 100));
  office.put(total_bet({.acct_no = 111}, '3', 1, '2', 455, 50));
  call_settle(office.db_path(), office.folder(), "  ", full_run_script('D'));
  {
    UnitOfWork unit(office.office());
    LineFile lines(office.office());
    LineRecord even = office.line(line_key(Sport('3'), kRunDate, 2));
    even.set(line::final_score, 20);
    ASSERT_TRUE(lines.rewrite(even).is_ok());
    unit.commit();
  }
  const auto before = every_indexed_file(office.office());

  struct KillPoint {
    const FileKind& file;
    std::string key;
    const char* comment;
  };
  const KillPoint points[] = {
      {kJournalFileKind, "", "its first journal row, the games it regrades on"},
      {kCustFileKind, wager_key(101, kRunDate, Sport('3'), 1, 1), "the layoff's wager graded again"},
      {kLineFileKind, control_key(Sport('3')), "the run totals taken back and added"},
      {kCustFileKind, master_key(111), "the last balance posted"},
  };
  for (const KillPoint& point : points) {
    EXPECT_TRUE(killed_in_child([&] {
      call_settle(office.db_path(), office.folder(), "R", {""},
                  [&](Office& own) { kill_when_changed(own, point.file, point.key); });
    })) << point.comment << ": not killed there";
    EXPECT_TRUE(every_indexed_file(office.office()) == before) << point.comment << ": a killed regrade changed a file";
  }

  call_settle(office.db_path(), office.folder(), "R", {""});
  const std::pair<int, Amount> balances[] = {{100, 1000 - 110}, {101, 1000 + 110}, {111, 1000 + 50}};
  for (const auto& [acct_no, balance] : balances)
    EXPECT_EQ(office.cust(master_key(acct_no)).get(cust::balance), balance) << "account " << acct_no;
}

}  // namespace
}  // namespace tb::testing
