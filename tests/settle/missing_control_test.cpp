// A settlement run on an office lacking one of its sport control records would leave that
// sport's totals unposted while reporting the run done. It is refused before anything is
// posted: the record is named on the screen and on standard error with how to restore it,
// and the office stays as it was.
#include <gtest/gtest.h>

#include "common/storage/unit_of_work.h"
#include "settle/settle.h"
#include "settle/sport_totals.h"
#include "support/office_fixtures.h"
#include "support/scripted_keys.h"

namespace tb::testing {
namespace {

void office_without_control(TestOffice& office, char missing) {
  for (char sport = '1'; sport <= '7'; ++sport)
    if (sport != missing) office.put(control_record(sport, "NNNN"));
  office.put(anchor_record());
}

// (Without record 1000000000 no score is loaded at all, and the run ends before it starts.)
TEST(SettlementMissingControl, ARunIsRefusedAndNothingPosted) {
  struct Case {
    char missing;
    const char* shown;
    const char* said;
  };
  const Case cases[] = {
      {'2', "Control Record 2000000000 Missing - Restore It With tallybook import LINEFILE",
       "settle: the run of 261221 was not posted, nothing was changed: control record 2000000000 is missing;"
       " restore it with `tallybook import LINEFILE` (a new office: `tallybook init`)\n"},
      {'7', "Control Record 7000000000 Missing - Restore It With tallybook import LINEFILE",
       "settle: the run of 261221 was not posted, nothing was changed: control record 7000000000 is missing;"
       " restore it with `tallybook import LINEFILE` (a new office: `tallybook init`)\n"},
  };
  for (const Case& c : cases) {
    TestOffice office;
    office_without_control(office, c.missing);
    add_game(office, '3', 1, 24, 20);
    office.put(account(5, 1000));
    office.put(straight_bet({.acct_no = 5}, '3', 1, -35, 100));
    const auto lines_before = records_of(office.office(), kLineFileKind);
    const auto accounts_before = records_of(office.office(), kCustFileKind);

    ::testing::internal::CaptureStderr();
    auto run = office.run([](Platform& p) { settle::settle(p, {"  ", std::string(kRunDate), " ", " "}); },
                          full_run_script('D'));
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(run.script_ended) << c.missing;
    const auto accepts = accepts_of(run.transcript);
    EXPECT_EQ(accepts.back(), "at 24,79 width 1") << c.missing;
    EXPECT_EQ(rows_at_accept_of(run.transcript, int(accepts.size()))[23], row_of({{1, c.shown}})) << c.missing;
    EXPECT_EQ(err, c.said) << c.missing;
    EXPECT_TRUE(records_of(office.office(), kCustFileKind) == accounts_before) << c.missing << ": wager and master";
    EXPECT_EQ(office.cust(master_key(5)).get(cust::balance), 1000) << c.missing;
    EXPECT_TRUE(records_of(office.office(), kLineFileKind) == lines_before) << c.missing << ": the run totals";
  }
}

TEST(SettlementMissingControl, PostingTheTotalsNamesTheRecordItCouldNotPost) {
  TestOffice office;
  office_without_control(office, '5');
  settle::SportTotals totals;
  totals.add(Sport('1'), line::kStraightWagered, 100);
  UnitOfWork unit(office.office());
  LineFile lines(office.office());
  EXPECT_EQ(settle::post_sport_totals(lines, totals), std::optional<std::string>("5000000000"));
}

}  // namespace
}  // namespace tb::testing
