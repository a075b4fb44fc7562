// No wager on a game whose final score is on file: a game counts as scored when settlement
// would grade it (a score above "000" on either team, compared as the score file takes the
// characters). Refused at the team step with "Game Has Final Score .. Wager Not Taken", and
// again by the writer inside its unit for a score entered at another terminal meanwhile, or
// for any caller of the writer; called directly and from the menu alike.
#include <gtest/gtest.h>

#include "common/storage/unit_of_work.h"
#include "menu/office_menu.h"
#include "support/record_builders.h"
#include "support/scripted_keys.h"
#include "support/wager_entry.h"
#include "tools/programs.h"
#include "wagers/wager_writer.h"
#include "wagers/wagers.h"

namespace tb::testing {
namespace {

const std::string kScoredWait = "at 19,54 width 1";
const std::string kRefused = row_of({{13, "Game Has Final Score .. Wager Not Taken"}});

// The score as ledger stores it: baseball's two digits, three for the other sports; `raw`
// as the bytes stand (a score never entered may be spaces).
void score_raw(TestOffice& office, char sport, int team_no, std::string_view raw) {
  LineRecord team = office.line(line_key(Sport(sport), kEntryDate, team_no));
  team.put_raw(Sport(sport).is_baseball() ? line::baseball_score : line::final_score, raw);
  UnitOfWork unit(office.office());
  LineFile lines(office.office());
  ASSERT_TRUE(lines.rewrite(team).is_ok());
  unit.commit();
}
void score(TestOffice& office, char sport, int team_no, int points) {
  score_raw(office, sport, team_no, digits_text(points, Sport(sport).is_baseball() ? 2 : 3));
}

struct Score {
  char sport;
  int team_no;
  std::string raw;
};

// A straight bet of 100 on `team_no` by account 1001, called directly: refused (the message
// waits, then the wager choice comes back) or written.
TEST(ScoredGame, AStraightBetIsRefusedWhenSettlementWouldGradeTheGame) {
  struct Case {
    std::vector<Score> scores;
    char sport;
    int team_no;
    bool refused;
    const char* comment;
  };
  const Case cases[] = {
      {{}, '1', 501, false, "no score: taken"},
      {{{'1', 501, "000"}, {'1', 502, "000"}}, '1', 501, false, "both 000 (a scoreless game is not graded)"},
      {{{'1', 502, "100"}}, '1', 501, true, "the other team's score counts"},
      {{{'1', 501, "001"}}, '1', 502, true, "the odd team's score, for a wager on the even team"},
      {{{'1', 501, "   "}, {'1', 502, "   "}}, '1', 501, false, "spaces are not above 000, as the score file takes them"},
      {{{'1', 503, "090"}}, '1', 501, false, "another game's score is not this game's"},
      {{{'6', 902, "03"}}, '6', 901, true, "baseball: two digits behind a 0"},
      {{{'6', 902, "00"}}, '6', 901, false, "baseball 00 is 000"},
      {{{'7', 302, "001"}}, '7', 301, true, "hockey: a goal is a score"},
  };
  for (const Case& c : cases) {
    TestOffice office;
    open_entry_office(office);
    for (const Score& s : c.scores) score_raw(office, s.sport, s.team_no, s.raw);
    const LineRecord before = office.line(line_key(Sport(c.sport), kEntryDate, c.team_no));
    Typed typed{"Y", "1001", "1", {c.sport}, std::to_string(c.team_no)};
    if (c.refused) typed.insert(typed.end(), {"", "9", "", "9999"});
    else if (c.sport == '6') typed.insert(typed.end(), {"0", "100", "7", "9", "", "9999"});
    else typed.insert(typed.end(), {"100", "7", "9", "", "9999"});
    std::string sport = "1";
    auto run = run_wagers(office, typed, sport);
    ASSERT_FALSE(run.script_ended) << c.comment;
    const std::vector<std::string> accepts = accepts_of(run.transcript);
    EXPECT_EQ(accepts[5] == kScoredWait, c.refused) << c.comment << ": told right after the team number";
    if (c.refused) {
      EXPECT_EQ(rows_at_accept_of(run.transcript, 6)[18], kRefused) << c.comment;
      EXPECT_EQ(accepts[6], "at 17,71 width 1") << c.comment << ": the wager choice again";
    }
    EXPECT_EQ(office.has_cust(wager_key(1001, kEntryDate, Sport(c.sport), c.team_no, 1)), !c.refused) << c.comment;
    if (c.refused) {
      EXPECT_EQ(office.line(line_key(Sport(c.sport), kEntryDate, c.team_no)).raw(line::straight_handle),
                before.raw(line::straight_handle))
          << c.comment << ": nothing counted";
    }
  }
}

// A further leg, a teaser leg, a baseball parlay leg and a round robin game on a scored game
// are refused on their row and asked again; the wager goes on with another team.
TEST(ScoredGame, AScoredLegOrGameIsAskedAgainOnItsRow) {
  struct Case {
    Score scored;
    Typed wager;
    Sport sport;
    int first_team;
    int leg_team;  // the team the wager went on with (0 for a round robin)
    const char* comment;
  };
  const Case cases[] = {
      {{'1', 502, "100"}, {"3", "2", "1", "503", "50", "0", "7", "1", "501", "", "1", "504", "0", "7"}, Sport('1'),
       503, 504, "a parlay's second leg on LAKERS-CELTICS, then BULLS"},
      {{'3', 104, "017"}, {"4", "2", "3", "1", "101", "60", "7", "3", "103", "", "3", "105", "7"}, Sport('3'), 101, 105,
       "a teaser's second leg on BEARS-PACKERS, then GIANTS"},
      {{'6', 906, "04"}, {"3", "2", "6", "901", "0", "20", "7", "6", "905", "", "6", "902", "0", "7"}, Sport('6'), 901,
       902, "a baseball parlay's second leg on DODGERS-GIANTS, then CUBS"},
      {{'1', 501, "110"},
       {"5", "3", "1", "501", "", "1", "503", "0", "10", "3", "101", "0", "3", "103", "0", "N", "1"}, Sport('1'), 503, 0,
       "a round robin's first game on LAKERS-CELTICS, then KNICKS on the same row"},
  };
  for (const Case& c : cases) {
    TestOffice office;
    open_entry_office(office);
    score_raw(office, c.scored.sport, c.scored.team_no, c.scored.raw);
    Typed typed{"Y", "1001"};
    typed.insert(typed.end(), c.wager.begin(), c.wager.end());
    typed.insert(typed.end(), {"9", "", "", "9999"});
    std::string sport = "1";
    auto run = run_wagers(office, typed, sport);
    const std::vector<std::string> accepts = accepts_of(run.transcript);
    const auto told = std::find(accepts.begin(), accepts.end(), kScoredWait);
    ASSERT_NE(told, accepts.end()) << c.comment;
    EXPECT_EQ(rows_at_accept_of(run.transcript, int(told - accepts.begin()) + 1)[18], kRefused) << c.comment;
    ASSERT_TRUE(office.has_cust(wager_key(1001, kEntryDate, c.sport, c.first_team, 1))) << c.comment;
    const CustRecord wager = office.cust(wager_key(1001, kEntryDate, c.sport, c.first_team, 1));
    if (c.leg_team == 0) continue;
    const Amount leg = c.sport.is_baseball() ? wager.get(cust::bb_leg_team_no(2)) : wager.get(cust::leg_team_no(1));
    EXPECT_EQ(leg, c.leg_team) << c.comment;
  }
}

// The score entered at another terminal after the team was typed: the writer, inside its
// unit, refuses the whole wager, and nothing of it is counted.
TEST(ScoredGame, AScoreEnteredMeanwhileIsFoundAgainInsideTheWritingUnit) {
  struct Case {
    Typed wager;
    int scored_at;  // the accept while which CELTICS (502) is scored
    const char* comment;
  };
  const Case cases[] = {
      {{"1", "1", "501", "100", "7"}, 7, "a straight bet on LAKERS, scored at its function keys"},
      {{"3", "2", "1", "501", "50", "0", "7", "1", "503", "0", "7"}, 13,
       "a parlay whose first leg's game is scored at the last leg's function keys"},
  };
  for (const Case& c : cases) {
    TestOffice office;
    open_entry_office(office);
    Typed typed{"Y", "1001"};
    typed.insert(typed.end(), c.wager.begin(), c.wager.end());
    typed.insert(typed.end(), {"", "9", "", "9999"});
    const std::vector<std::string> lines_before = records_of(office.office(), kLineFileKind);
    std::vector<std::string> lines_scored;
    CallParameters params{"  ", std::string(kEntryDate), "1", ""};
    auto run = office.run([&](Platform& p) { wagers::take_wagers(p, params); }, typed, [&](int n) {
      if (n != c.scored_at) return;
      score(office, '1', 502, 100);
      lines_scored = records_of(office.office(), kLineFileKind);
    });
    ASSERT_FALSE(run.script_ended) << c.comment;
    ASSERT_EQ(accepts_of(run.transcript).at(c.scored_at - 1), "at 18,76 width 1") << c.comment;
    EXPECT_EQ(accepts_of(run.transcript).at(c.scored_at), kScoredWait) << c.comment;
    EXPECT_EQ(rows_at_accept_of(run.transcript, c.scored_at + 1)[18], kRefused) << c.comment;
    EXPECT_FALSE(office.has_cust(wager_key(1001, kEntryDate, Sport('1'), 501, 1))) << c.comment;
    EXPECT_EQ(records_of(office.office(), kLineFileKind), lines_scored) << c.comment << ": no stake or share counted";
    EXPECT_NE(lines_scored, lines_before) << c.comment;
  }
}

// Any caller of the writer (the demo office, a benchmark) gets the same refusal.
TEST(ScoredGame, TheWriterRefusesAnyCaller) {
  TestOffice office;
  open_entry_office(office);
  score(office, '1', 502, 100);
  LineFile lines(office.office());
  CustFile accounts(office.office());
  wagers::WagerWriter writer(office.office(), lines, accounts, office.clock(), kClerk);
  WagerValue wager;
  wager.acct_no = 1001;
  wager.sched_date = std::string(kEntryDate);
  wager.stake = 100;
  WagerTeam lakers;
  lakers.sport = Sport('1');
  lakers.team_no = 501;
  lakers.name = "LAKERS";
  lakers.taken_at = lakers.counted_at = -45;
  wager.teams = {lakers};
  const auto before = every_record(office.office());
  EXPECT_EQ(writer.write(wager).outcome, wagers::WriteOutcome::kGameScored);
  EXPECT_EQ(writer.can_count(wager, lakers), wagers::WriteOutcome::kGameScored) << "a leg";
  EXPECT_EQ(every_record(office.office()), before);
  WagerTeam knicks = lakers;
  knicks.team_no = 503;
  EXPECT_EQ(writer.can_count(wager, knicks), wagers::WriteOutcome::kWritten) << "another game's leg";
}

TEST(ScoredGame, FromTheMenuTheSameRefusal) {
  TestOffice office("2612211030");
  open_entry_office(office);
  score(office, '3', 102, 17);
  auto run = office.run([&](Platform& p) { office_menu(p, programs()); },
                        {"01", "3", "Y", "1001", "1", "3", "101", "", "9", "", "9999", "99"});
  ASSERT_FALSE(run.script_ended);
  EXPECT_EQ(accepts_of(run.transcript).at(7), kScoredWait);
  EXPECT_EQ(rows_at_accept_of(run.transcript, 8)[18], kRefused);
  EXPECT_FALSE(office.has_cust(wager_key(1001, kEntryDate, Sport('3'), 101, 1)));
}

}  // namespace
}  // namespace tb::testing
