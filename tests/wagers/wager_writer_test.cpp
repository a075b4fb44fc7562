// The writer of wager entry, with the office and no terminal: a wager and every stake or
// share it counts commit together or not at all, and a parlay's legs count nothing until
// its record is written.
#include "wagers/wager_writer.h"

#include <gtest/gtest.h>

#include "common/storage/unit_of_work.h"
#include "support/record_builders.h"
#include "support/wager_entry.h"
#include "wagers/wagers.h"

namespace tb::testing {
namespace {

using wagers::WagerWriter;
using wagers::WriteOutcome;

const Sport kNba{'1'};

// The office's files as wager entry opens them, and its writer.
struct Files {
  explicit Files(TestOffice& office) : lines(office.office()), accounts(office.office()) {}
  WagerWriter writer(TestOffice& office) { return {office.office(), lines, accounts, office.clock()}; }
  LineFile lines;
  CustFile accounts;
};

// A team of a wager taken at `at`, counted there too.
WagerTeam taken(char sport, int team_no, Side side, Amount at) {
  WagerTeam team;
  team.sport = Sport(sport);
  team.team_no = team_no;
  team.name = "TEAM";
  team.side = side;
  team.taken_at = team.counted_at = at;
  return team;
}

WagerValue wager_of(WagerKind kind, int acct_no, Amount stake, int team_count, std::vector<WagerTeam> teams) {
  WagerValue wager;
  wager.kind = kind;
  wager.acct_no = acct_no;
  wager.sched_date = std::string(kEntryDate);
  wager.stake = stake;
  wager.team_count = team_count;
  wager.teams = std::move(teams);
  return wager;
}

// LAKERS 501 at -4.5, as the schedule of these tests posts them.
constexpr int kLakers = 501;
constexpr Amount kLakersLine = -45;

WagerValue straight_on_lakers(int acct_no, Amount stake) {
  return wager_of(WagerKind::kStraight, acct_no, stake, 0, {taken('1', kLakers, Side::kSide, kLakersLine)});
}

// A parlay of `stake` over two teams in hand: KNICKS +2 first, then LAKERS; its share half the stake.
WagerValue parlay_in_hand(Amount stake, std::vector<WagerTeam> teams) {
  return wager_of(WagerKind::kParlay, 1001, stake, 2, std::move(teams));
}

LineRecord lakers(TestOffice& office) { return office.line(line_key(kNba, kEntryDate, kLakers)); }

// LAKERS' action at their current line and, where a case needs it, their parlay handle.
void set_lakers_action(TestOffice& office, Amount action, Amount parlay_handle = 0) {
  LineRecord team = lakers(office);
  team.set(line::slot_line_action(1), action);
  team.set(line::parlay_handle, parlay_handle);
  UnitOfWork unit(office.office());
  LineFile lines(office.office());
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
    const wagers::Written written = files.writer(office).write(straight_on_lakers(c.acct_no, c.stake));
    EXPECT_EQ(written.outcome, c.outcome) << c.comment;
    EXPECT_EQ(written.wager_seq, c.seq) << c.comment;
    EXPECT_EQ(lakers(office).get(line::slot_line_action(1)), c.action_after) << c.comment;
    EXPECT_EQ(lakers(office).get(line::straight_handle), c.handle_after) << c.comment;
    if (c.status == ' ') {
      EXPECT_EQ(records_of(office.office(), kCustFileKind), wagers_before) << c.comment;
      continue;
    }
    const CustRecord on_file = office.cust(wager_key(c.acct_no, kEntryDate, kNba, kLakers, c.seq));
    EXPECT_EQ(on_file.get(cust::wager_status), std::string(1, c.status)) << c.comment;
    EXPECT_EQ(on_file.raw(cust::entry_time), "1030") << c.comment << ": the clock's hours and minutes";
    EXPECT_EQ(on_file.raw(cust::result_amount), "+000000") << c.comment;
  }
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
    const WagerValue parlay =
        parlay_in_hand(300, {taken('1', 503, Side::kSide, 20), taken('1', kLakers, Side::kSide, kLakersLine)});
    EXPECT_EQ(files.writer(office).write(parlay).outcome, c.outcome) << c.comment;
    EXPECT_EQ(lakers(office).get(line::slot_line_action(1)), c.lakers_after) << c.comment;
    EXPECT_EQ(office.line(line_key(kNba, kEntryDate, 503)).get(line::slot_line_action(1)), c.knicks_after)
        << c.comment;
    EXPECT_EQ(records_of(office.office(), kCustFileKind).size(),
              wagers_before.size() + (c.outcome == WriteOutcome::kWritten ? 1 : 0))
        << c.comment;
  }
}

TEST(WagerWriter, ALegIsCheckedOnTopOfTheTeamsInHandAndNothingIsWritten) {
  struct Case {
    Amount lakers_before, lakers_parlay_handle;
    std::vector<WagerTeam> in_hand;
    Amount stake;  // of a two-team parlay: each leg's share is half of it
    int acct_no;
    WriteOutcome outcome;
    const char* comment;
  };
  const Case kCases[] = {
      {999000, 0, {}, 1998, 1001, WriteOutcome::kWritten, "a share of 999 on 999,000 fits"},
      {999000, 0, {taken('1', kLakers, Side::kSide, kLakersLine)}, 1000, 1001, WriteOutcome::kActionFull,
       "500 fits alone, not on top of the 500 in hand on the same team"},
      {0, 999000, {taken('1', 503, Side::kSide, 20)}, 1000, 1001, WriteOutcome::kWritten,
       "KNICKS' 500 in hand is not in LAKERS' parlay handle: LAKERS' own 500 fits on 999,000"},
      {0, 0, {}, 200, 9001, WriteOutcome::kAccountGone, "the account deleted meanwhile"},
  };
  for (const Case& c : kCases) {
    TestOffice office;
    open_entry_office(office);
    set_lakers_action(office, c.lakers_before, c.lakers_parlay_handle);
    const std::vector<std::string> teams_before = records_of(office.office(), kLineFileKind);
    const std::vector<std::string> wagers_before = records_of(office.office(), kCustFileKind);
    Files files(office);
    WagerValue in_hand = parlay_in_hand(c.stake, c.in_hand);
    in_hand.acct_no = c.acct_no;
    EXPECT_EQ(files.writer(office).can_count(in_hand, taken('1', kLakers, Side::kSide, kLakersLine)), c.outcome)
        << c.comment;
    EXPECT_EQ(records_of(office.office(), kLineFileKind), teams_before) << c.comment;
    EXPECT_EQ(records_of(office.office(), kCustFileKind), wagers_before) << c.comment;
  }
  TestOffice office;
  open_entry_office(office);
  Files files(office);
  EXPECT_EQ(files.writer(office).can_count(parlay_in_hand(200, {}), taken('1', 599, Side::kSide, 0)),
            WriteOutcome::kActionFull)
      << "a team not on file cannot be counted";
}

// What one team record holds of the action, in the first slots the schedule posts into.
struct Counted {
  Amount straight_handle = 0, total_handle = 0, parlay_handle = 0, teaser_handle = 0;
  Amount line_action = 0;  // slot 1's (baseball: the first money line's)
  Amount over = 0, under = 0;  // at the first total
  friend bool operator==(const Counted&, const Counted&) = default;
};

Counted counted_in(TestOffice& office, char sport, int team_no) {
  const LineRecord team = office.line(line_key(Sport(sport), kEntryDate, team_no));
  Counted counted{team.get(line::straight_handle), team.get(line::total_handle), team.get(line::parlay_handle)};
  if (sport == '6') {  // no teasers: its listed pitcher stands where the teaser handle would
    counted.line_action = team.get(line::ml_action(1));
    counted.over = team.get(line::bb_over_action(1));
    counted.under = team.get(line::bb_under_action(1));
  } else {
    counted.teaser_handle = team.get(line::teaser_handle);
    counted.line_action = team.get(line::slot_line_action(1));
    counted.over = team.get(line::slot_total_action(1));
    counted.under = team.get(line::slot_total_action(5));
  }
  return counted;
}

// The team with another line or total typed for this wager alone, where it is not counted.
WagerTeam moved(WagerTeam team, Amount typed) {
  team.taken_at = typed;
  return team;
}

WagerValue with_point_type(WagerValue wager, int point_type) {
  wager.point_type = point_type;
  return wager;
}

// Each kind written from its value counts what the office's rules say in each of its teams:
// the stake of a straight bet or total, a layoff's straight stake off the action, the share
// of a parlay's or teaser's team (the stake over the team count, the remainder dropped).
TEST(WagerWriter, EachKindCountsItsStakeOrItsSharesInItsTeams) {
  struct TeamCounted {
    char sport;
    int team_no;
    Counted counted;
  };
  struct Case {
    WagerValue wager;
    WriteOutcome outcome;
    std::vector<TeamCounted> teams;
    const char* comment;
  };
  const Case kCases[] = {
      {wager_of(WagerKind::kStraight, 1001, 300, 0, {taken('1', 501, Side::kSide, -45)}), WriteOutcome::kWritten,
       {{'1', 501, {300, 0, 0, 0, 300, 0, 0}}}, "a straight bet: the straight handle and the line action"},
      {wager_of(WagerKind::kStraight, 110, 300, 0, {taken('1', 501, Side::kSide, -45)}), WriteOutcome::kWritten,
       {{'1', 501, {300, 0, 0, 0, -300, 0, 0}}}, "account 0110 lays off: off the line action"},
      {wager_of(WagerKind::kTotal, 110, 80, 0, {taken('1', 503, Side::kUnder, 2100)}), WriteOutcome::kWritten,
       {{'1', 503, {0, 80, 0, 0, 0, 0, 80}}}, "a total under, a layoff's like any other: slot 5"},
      {wager_of(WagerKind::kStraight, 1001, 300, 0, {moved(taken('1', 501, Side::kSide, -45), -55)}),
       WriteOutcome::kWritten, {{'1', 501, {300, 0, 0, 0, 300, 0, 0}}},
       "a line typed with 5 and refused: the wager carries -5.5, its stake counts at the -4.5 offered"},
      {wager_of(WagerKind::kTotal, 1001, 80, 0, {moved(taken('1', 503, Side::kOver, 2100), 2200)}),
       WriteOutcome::kWritten, {{'1', 503, {0, 80, 0, 0, 0, 80, 0}}},
       "a total typed and refused: counted at the 210 offered"},
      {wager_of(WagerKind::kParlay, 1001, 301, 2,
                {taken('1', 503, Side::kSide, 20), taken('1', 501, Side::kOver, 2215)}),
       WriteOutcome::kWritten, {{'1', 503, {0, 0, 150, 0, 150, 0, 0}}, {'1', 501, {0, 150, 150, 0, 0, 150, 0}}},
       "a parlay of 301 over two teams: 150 each, a side at its line, an over at its total"},
      {with_point_type(wager_of(WagerKind::kTeaser, 1001, 61, 2,
                                {taken('3', 104, Side::kSide, 70), taken('3', 106, Side::kSide, -10)}),
                       3),
       WriteOutcome::kWritten, {{'3', 104, {30, 0, 0, 30, 30, 0, 0}}, {'3', 106, {30, 0, 0, 30, 30, 0, 0}}},
       "a teaser's share of 30: the teaser and straight handles and the line action"},
      {wager_of(WagerKind::kBaseballSide, 101, 140, 0, {taken('6', 902, Side::kSide, 0)}), WriteOutcome::kWritten,
       {{'6', 902, {140, 0, 0, 0, -140, 0, 0}}}, "a layoff's baseball side: off the money line's action"},
      {wager_of(WagerKind::kBaseballTotal, 1001, 50, 0, {taken('6', 901, Side::kUnder, 85)}),
       WriteOutcome::kWritten, {{'6', 901, {0, 50, 0, 0, 0, 0, 50}}}, "a baseball total under"},
      {wager_of(WagerKind::kBaseballParlay, 1001, 100, 3,
                {taken('6', 901, Side::kSide, 0), taken('6', 902, Side::kSide, 0), taken('6', 905, Side::kSide, 0)}),
       WriteOutcome::kWritten,
       {{'6', 901, {33, 0, 33, 0, 33, 0, 0}}, {'6', 902, {33, 0, 33, 0, 33, 0, 0}},
        {'6', 905, {33, 0, 33, 0, 33, 0, 0}}},
       "a baseball parlay of 100 over three teams: 33 each in the parlay and straight handles"},
      {wager_of(WagerKind::kParlay, 1001, 200, 2, {taken('1', 503, Side::kSide, 20), taken('1', 599, Side::kSide, 0)}),
       WriteOutcome::kWrittenTeamMissing, {{'1', 503, {0, 0, 100, 0, 100, 0, 0}}},
       "a team gone from the schedule: the wager stands, counted in the team that is there"},
  };
  for (const Case& c : kCases) {
    TestOffice office;
    open_entry_office(office);
    Files files(office);
    const wagers::Written written = files.writer(office).write(c.wager);
    EXPECT_EQ(written.outcome, c.outcome) << c.comment;
    const WagerTeam& first = c.wager.teams.front();
    EXPECT_TRUE(office.has_cust(wager_key(c.wager.acct_no, kEntryDate, first.sport, first.team_no, 1))) << c.comment;
    for (const TeamCounted& team : c.teams)
      EXPECT_EQ(counted_in(office, team.sport, team.team_no), team.counted) << c.comment << ": team " << team.team_no;
  }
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
    EXPECT_TRUE(run.script_ended) << c.comment;
    EXPECT_EQ(records_of(office.office(), kLineFileKind), teams_before) << c.comment;
    EXPECT_EQ(records_of(office.office(), kCustFileKind), wagers_before) << c.comment;
  }
}

}  // namespace
}  // namespace tb::testing
