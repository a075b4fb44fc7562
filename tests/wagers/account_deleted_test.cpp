// Another terminal deletes the account (and its wagers with it) while the operator types a
// wager for it. The unit that writes the wager reads the account master again: with the
// account gone nothing of the wager is written or counted, and the operator is told "No Such
// Account" at the account number, the account's line cleared.
#include <gtest/gtest.h>

#include "common/storage/unit_of_work.h"
#include "support/office_fixtures.h"
#include "support/scripted_keys.h"
#include "support/wager_entry.h"
#include "wagers/wagers.h"

namespace tb::testing {
namespace {

constexpr int kAcct = 1001;

void delete_account(TestOffice& office) {
  UnitOfWork unit(office.office());
  CustFile accounts(office.office());
  ASSERT_TRUE(accounts.erase(master_key(kAcct)).is_ok());
  unit.commit();
}

TEST(AccountDeleted, AWagerForAnAccountDeletedWhileItWasTypedIsNotTaken) {
  struct Case {
    Typed wager;  // the other terminal deletes the account while its last line is asked
    const char* comment;
  } cases[] = {
      {straight('1', 501, 50), "a straight bet, deleted at its function key"},
      {total('1', 502, 30, '2'), "a total"},
      {baseball_side(902, '0', 140), "a baseball side"},
      {{"3", "2", "1", "501", "100", "0", "7"}, "a parlay, deleted before its first leg is counted"},
      {parlay({{'1', 501}, {'1', 503, '1'}}, 100), "a parlay, deleted before it is written: LAKERS' share taken back"},
      {teaser({{'3', 102}, {'3', 103}, {'1', 501}}, '2', 90), "a teaser of three, two legs counted before"},
      {baseball_parlay({{'6', 901, '0'}, {'6', 905, '1'}}, 60), "a baseball parlay"},
      {round_robin({{'1', 501}, {'1', 503}, {'3', 101}}, 10, 'Y'), "a round robin, deleted at its accept"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.comment);
    TestOffice office;
    open_entry_office(office);
    const std::vector<std::string> schedule = records_of(office.office(), kLineFileKind);
    Typed script{"Y", std::to_string(kAcct)};
    script.insert(script.end(), c.wager.begin(), c.wager.end());
    script.push_back("9999");
    const int deleted_at = 2 + int(c.wager.size());
    CallParameters params{"  ", std::string(kEntryDate), "1", ""};
    auto run = office.run([&](Platform& p) { wagers::take_wagers(p, params); }, script, [&](int accept) {
      if (accept == deleted_at) delete_account(office);
    });
    EXPECT_FALSE(run.script_ended) << c.comment;
    auto accepts = accepts_of(run.transcript);
    ASSERT_EQ(accepts.size(), std::size_t(deleted_at + 1)) << c.comment;
    EXPECT_EQ(accepts.back(), "at 22,13 width 4") << c.comment << ": straight back to the account number";
    auto rows = rows_at_accept_of(run.transcript, deleted_at + 1);
    EXPECT_EQ(rows[18], row_of({{13, "No Such Account"}})) << c.comment;
    EXPECT_EQ(rows[21], "") << c.comment;
    for (const std::string& record : records_of(office.office(), kCustFileKind))
      EXPECT_FALSE(record.starts_with("1001")) << c.comment << ": " << record.substr(0, 15);
    EXPECT_EQ(records_of(office.office(), kLineFileKind), schedule) << c.comment << ": no counter changed";
  }
}

}  // namespace
}  // namespace tb::testing
