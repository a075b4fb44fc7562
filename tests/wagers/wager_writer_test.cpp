// The writer of wager entry, with the office and no terminal: a wager and every stake or
// share it counts commit together or not at all, and a parlay's legs count nothing until
// its record is written.
#include "wagers/wager_writer.h"

#include <gtest/gtest.h>

#include "common/storage/unit_of_work.h"
#include "support/record_builders.h"
#include "support/wager_entry.h"
#include "wagers/stake_counters.h"
#include "wagers/wagers.h"

namespace tb::testing {
namespace {

using wagers::AddToTeam;
using wagers::SharesInHand;
using wagers::TeamShare;
using wagers::WagerWriter;
using wagers::WriteOutcome;

const Sport kNba{'1'};

// The office's files as wager entry opens them, and a writer for one account.
struct Files {
  explicit Files(TestOffice& office) : lines(office.office()), accounts(office.office()) {
    lines.open_input_output();
    accounts.open_input_output();
  }
  WagerWriter writer(TestOffice& office, int acct_no) {
    return {office.office(), lines, accounts, office.clock(), kClerk, acct_no, kEntryDate};
  }
  LineFile lines;
  CustFile accounts;
};

CustRecord straight_record(int acct_no, int team_no, Amount stake) {
  return new_wager_record({acct_no, kEntryDate, kNba, team_no, 1, "TEAM", "STR", stake, 0});
}

TeamShare straight_stake(int team_no, Amount stake, bool layoff, Amount at) {
  return {kNba, team_no, [=](LineRecord& team) { return wagers::add_straight_stake(team, stake, layoff, at); }};
}

// LAKERS 501 at -4.5, as the schedule of these tests posts them.
constexpr int kLakers = 501;
constexpr Amount kLakersLine = -45;

LineRecord lakers(TestOffice& office) { return office.line(line_key(kNba, kEntryDate, kLakers)); }

void set_lakers_action(TestOffice& office, Amount action) {
  LineRecord team = lakers(office);
  team.set(line::slot_line_action(1), action);
  UnitOfWork unit(office.office());
  LineFile lines(office.office());
  lines.open_input_output();
  ASSERT_TRUE(lines.rewrite(team).is_ok());
  unit.commit();
}

TEST(WagerWriter, AStraightBetAndItsStakeCommitTogether) {
  struct Case {
    int acct_no;
    Amount stake;
    Amount action_before;
    int digits_taken;          // the account's wagers on LAKERS already on file
    WriteOutcome outcome;
    Amount action_after;       // at LAKERS' current line
    Amount handle_after;       // LAKERS' straight handle
    char status;               // of the record written, ' ' for none
    int seq;
    const char* comment;
  };
  const Case kCases[] = {
      {100, 300, 0, 0, WriteOutcome::kWritten, 300, 300, '0', 1, "0100 is an ordinary account"},
      {101, 300, 0, 0, WriteOutcome::kWritten, -300, 300, '0', 1, "0101 lays off: off the line action"},
      {110, 300, 500, 0, WriteOutcome::kWritten, 200, 300, '0', 1, "0110 lays off too"},
      {111, 300, 500, 0, WriteOutcome::kWritten, 800, 300, '0', 1, "0111 is ordinary again"},
      {1001, 0, 500, 0, WriteOutcome::kWritten, 500, 0, '5', 1, "a zero stake: status 5, nothing added"},
      {1001, 40, 0, 3, WriteOutcome::kWritten, 40, 40, '0', 4, "the first free digit after three"},
      {1001, 40, 0, 8, WriteOutcome::kWritten, 40, 40, '0', 9, "the ninth digit is the last"},
      {1001, 40, 0, 9, WriteOutcome::kBetsPerTeamFull, 0, 0, ' ', 0, "a tenth is refused: nothing counted"},
      {1001, 2, 999998, 0, WriteOutcome::kActionFull, 999998, 0, ' ', 0,
       "999,998 and 2 pass six digits: no wager, no stake"},
      {1001, 1, 999998, 0, WriteOutcome::kWritten, 999999, 1, '0', 1, "999,999 still fits"},
      {9001, 100, 0, 0, WriteOutcome::kAccountGone, 0, 0, ' ', 0, "no such account: nothing written or counted"},
  };
  for (const Case& c : kCases) {
    TestOffice office;
    open_entry_office(office);
    set_lakers_action(office, c.action_before);
    for (int seq = 1; seq <= c.digits_taken; ++seq)
      office.put(straight_bet({c.acct_no, kEntryDate, seq}, '1', kLakers, kLakersLine, 5));
    const std::vector<std::string> wagers_before = records_of(office.office(), kCustFileKind);
    Files files(office);
    CustRecord record = straight_record(c.acct_no, kLakers, c.stake);
    const WriteOutcome outcome = files.writer(office, c.acct_no)
                                     .write(record, kNba, kLakers,
                                            {straight_stake(kLakers, c.stake, is_layoff_account(c.acct_no), kLakersLine)});
    EXPECT_EQ(outcome, c.outcome) << c.comment;
    EXPECT_EQ(lakers(office).get(line::slot_line_action(1)), c.action_after) << c.comment;
    EXPECT_EQ(lakers(office).get(line::straight_handle), c.handle_after) << c.comment;
    if (c.status == ' ') {
      EXPECT_EQ(records_of(office.office(), kCustFileKind), wagers_before) << c.comment;
      continue;
    }
    const CustRecord written = office.cust(wager_key(c.acct_no, kEntryDate, kNba, kLakers, c.seq));
    EXPECT_EQ(written.get(cust::wager_status), std::string(1, c.status)) << c.comment;
    EXPECT_EQ(written.raw(cust::entry_time), "1030") << c.comment << ": the clock's hours and minutes";
    EXPECT_EQ(written.raw(cust::result_amount), "+000000") << c.comment;
  }
}

// A parlay's shares, one per team: each adds its share to the parlay handle and the line
// action, as the counters of a parlay side do.
TeamShare parlay_share(int team_no, Amount share, Amount at) {
  return {kNba, team_no, [=](LineRecord& team) { return wagers::add_parlay_share(team, share, Side::kSide, at); }};
}

TEST(WagerWriter, AParlayAndAllItsSharesCommitTogether) {
  struct Case {
    Amount lakers_before;
    WriteOutcome outcome;
    Amount lakers_after, knicks_after;  // line action at each team's current line
    const char* comment;
  };
  const Case kCases[] = {
      {0, WriteOutcome::kWritten, 150, 150, "both shares of 300 over two teams"},
      {999900, WriteOutcome::kActionFull, 999900, 0,
       "LAKERS' share would pass six digits: KNICKS' share is not kept either, nor the record"},
  };
  for (const Case& c : kCases) {
    TestOffice office;
    open_entry_office(office);
    set_lakers_action(office, c.lakers_before);
    const std::vector<std::string> wagers_before = records_of(office.office(), kCustFileKind);
    Files files(office);
    CustRecord record = new_wager_record({1001, kEntryDate, kNba, 503, 1, "KNICKS", "PAR", 300, 0});
    const SharesInHand shares = {parlay_share(503, 150, 20), parlay_share(kLakers, 150, kLakersLine)};
    EXPECT_EQ(files.writer(office, 1001).write(record, kNba, 503, shares), c.outcome) << c.comment;
    EXPECT_EQ(lakers(office).get(line::slot_line_action(1)), c.lakers_after) << c.comment;
    EXPECT_EQ(office.line(line_key(kNba, kEntryDate, 503)).get(line::slot_line_action(1)), c.knicks_after)
        << c.comment;
    EXPECT_EQ(records_of(office.office(), kCustFileKind).size(),
              wagers_before.size() + (c.outcome == WriteOutcome::kWritten ? 1 : 0))
        << c.comment;
  }
}

TEST(WagerWriter, ALegsShareIsCheckedOnTopOfTheSharesInHandAndNothingIsWritten) {
  struct Case {
    Amount lakers_before;
    SharesInHand in_hand;
    Amount share;
    int acct_no;
    WriteOutcome outcome;
    const char* comment;
  };
  const Case kCases[] = {
      {999000, {}, 999, 1001, WriteOutcome::kWritten, "999 on 999,000 fits"},
      {999000, {parlay_share(kLakers, 500, kLakersLine)}, 500, 1001, WriteOutcome::kActionFull,
       "500 fits alone, not on top of the 500 in hand on the same team"},
      {999000, {parlay_share(503, 500, 20)}, 500, 1001, WriteOutcome::kWritten,
       "a share in hand on another team does not count here"},
      {0, {}, 100, 9001, WriteOutcome::kAccountGone, "the account deleted meanwhile"},
  };
  for (const Case& c : kCases) {
    TestOffice office;
    open_entry_office(office);
    set_lakers_action(office, c.lakers_before);
    const std::vector<std::string> teams_before = records_of(office.office(), kLineFileKind);
    const std::vector<std::string> wagers_before = records_of(office.office(), kCustFileKind);
    Files files(office);
    EXPECT_EQ(files.writer(office, c.acct_no).can_count(c.in_hand, parlay_share(kLakers, c.share, kLakersLine)),
              c.outcome)
        << c.comment;
    EXPECT_EQ(records_of(office.office(), kLineFileKind), teams_before) << c.comment;
    EXPECT_EQ(records_of(office.office(), kCustFileKind), wagers_before) << c.comment;
  }
  TestOffice office;
  open_entry_office(office);
  Files files(office);
  EXPECT_EQ(files.writer(office, 1001).can_count({}, parlay_share(599, 100, 0)), WriteOutcome::kActionFull)
      << "a team not on file cannot be counted";
}

// The script ends while a wager with several teams is typed, after its first leg was
// confirmed (and, where there is one, after the second): nothing of it is on file.
TEST(WagerWriter, AScriptEndedBetweenLegsLeavesEveryTeamAndTheWagerFileAsTheyWere) {
  struct Case {
    Typed typed;
    int answers_kept;  // of the wager's answers, from the choice on
    const char* comment;
  };
  const Case kCases[] = {
      {parlay({{'1', 501}, {'3', 101}, {'3', 104}}, 300), 7, "a parlay cut after its first leg's key 7"},
      {parlay({{'1', 501}, {'3', 101}, {'3', 104}}, 300), 10, "and after its second leg was confirmed"},
      {teaser({{'3', 102}, {'3', 104}}, '2', 60), 7, "a teaser cut after its first leg"},
      {baseball_parlay({{'6', 901, '0'}, {'6', 905, '1'}}, 20), 7, "a baseball parlay cut after its first leg"},
  };
  for (const Case& c : kCases) {
    TestOffice office;
    open_entry_office(office);
    const std::vector<std::string> teams_before = records_of(office.office(), kLineFileKind);
    const std::vector<std::string> wagers_before = records_of(office.office(), kCustFileKind);
    Typed script = {"Y", "1001"};
    script.insert(script.end(), c.typed.begin(), c.typed.begin() + c.answers_kept);
    std::string sport = "1";
    auto run = run_wagers(office, script, sport);
    ASSERT_TRUE(run.script_ended) << c.comment;
    EXPECT_EQ(records_of(office.office(), kLineFileKind), teams_before) << c.comment;
    EXPECT_EQ(records_of(office.office(), kCustFileKind), wagers_before) << c.comment;
  }
}

}  // namespace
}  // namespace tb::testing
