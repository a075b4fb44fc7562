// Final-score entry: scores stored the moment they are typed, the default next odd team,
// the refused team numbers retyped at once, and the list starting again after rows 21/22.
#include <gtest/gtest.h>

#include "ledger/ledger_run.h"

namespace tb::testing {
namespace {

const std::string kDialog = "at 10,23 width 1";
std::string at(int r, int c, int w) { return "at " + std::to_string(r) + "," + std::to_string(c) + " width " + std::to_string(w); }
std::string team_at(int r) { return at(r, 10, 3); }
std::string score_at(int r) { return at(r, 35, 3); }

// Reads the record on file for sport 1 and the run date, not the screen. Scores for another date
// or for baseball need their own key or field.
Amount score_of(TestOffice& office, int team_no) {
  return office.line(line_key(Sport('1'), kDate, team_no)).get(line::final_score);
}

struct EntryCase {
  std::vector<std::string> typed;
  std::vector<std::pair<int, Amount>> scores;  // team, stored score afterwards
  // The complete list, compared in order, so an extra prompt, such as an acknowledgement after a
  // refusal, fails the case as surely as a missing one.
  std::vector<std::string> accepts;
  const char* comment;
};

// A game takes two rows and a blank one, so the team number moves from row 9 to 12 and then 15. A
// refused number does not move the list on, and the next one is asked for on the same row.
TEST(FinalScoreEntry, NormalFormStoresEachGameAndOffersTheNextOddTeam) {
  const EntryCase cases[] = {
      {{"Y", "999"}, {{101, 0}, {102, 0}}, {kDialog, team_at(9)}, "999 first ends without a write"},
      {{"Y", "101", "98", "105", "999"},
       {{101, 98}, {102, 105}, {103, 0}},
       {kDialog, team_at(9), score_at(9), score_at(10), team_at(12)},
       "team 101 updates 101 and 102"},
      {{"Y", "101", "98", "105", "", "7", "3", "999"},
       {{101, 98}, {102, 105}, {103, 7}, {104, 3}},
       {kDialog, team_at(9), score_at(9), score_at(10), team_at(12), score_at(12), score_at(13), team_at(15)},
       "Enter alone takes the offered 103"},
      {{"Y", "102", "101", "1", "2", "999"},
       {{101, 1}, {102, 2}},
       {kDialog, team_at(9), team_at(9), score_at(9), score_at(10), team_at(12)},
       "an even team is retyped at once on the same row, no acknowledgement"},
      {{"Y", "201", "000", "101", "4", "", "999"},
       {{101, 4}, {102, 0}},
       {kDialog, team_at(9), team_at(9), team_at(9), score_at(9), score_at(10), team_at(12)},
       "a missing team and 000 are refused; Enter alone keeps a stored score"},
  };
  for (const auto& c : cases) {
    TestOffice office;
    put_games(office, '1', 101, 6);
    auto run = run_ledger(office, "06", "1", " ", c.typed);
    EXPECT_FALSE(run.script_ended) << c.comment;
    EXPECT_EQ(accepts_of(run.transcript), c.accepts) << c.comment;
    for (auto [team_no, score] : c.scores) EXPECT_EQ(score_of(office, team_no), score) << c.comment << " team " << team_no;
  }
}

TEST(FinalScoreEntry, ScreenShowsTheGameAndTheMessagesOnRow24) {
  TestOffice office;
  put_games(office, '1', 101, 2);
  office.put(team('1', 205, "STORED", 17));
  office.put(team('1', 206, "OTHER"));
  // Accept 2 takes 102 and accept 3 takes 301; each refusal is seen on the screen of the accept
  // after it. Accept 5 waits for the score of 205, where Enter keeps the stored 17, and accept 6
  // for that of 206, which gets 88.
  auto run = run_ledger(office, "06", "1", " ", {"Y", "102", "301", "205", "", "88", "999"});
  // accept 3: the even number refused; accept 4: the missing one.
  EXPECT_EQ(rows_at_accept_of(run.transcript, 3)[23], "Team # MUST be Odd ... Re-Enter");
  EXPECT_EQ(rows_at_accept_of(run.transcript, 4)[23], "Invalid Team # ... Re-Enter");
  auto at_score = rows_at_accept_of(run.transcript, 5);
  EXPECT_EQ(at_score[6], row_of({{9, "GAME #"}, {17, "TEAM NAME"}, {33, "SCORE"}}));
  // Index 8 is row 9. The score field covers columns 35 to 37, so 17 starts at 36 and a lone 0
  // stands at 37.
  EXPECT_EQ(at_score[8], row_of({{10, "205"}, {17, "STORED"}, {36, "17"}})) << "stored score, zeros as spaces";
  EXPECT_EQ(at_score[23], "") << "row 24 cleared once a team is taken";
  auto at_second = rows_at_accept_of(run.transcript, 6);
  EXPECT_EQ(at_second[9], row_of({{10, "206"}, {17, "OTHER"}, {37, "0"}})) << "a zero score shows its last digit";
  EXPECT_EQ(row(run, 2), row_of({{1, "TALLYBOOK"}, {24, "ENTER FINAL SCORES"}, {52, "Schedule Date"}, {67, "26/12/21"}}));
  // 207 is 205 plus 2 and has no record in this office: the offer is reckoned from the last
  // number, not looked up.
  EXPECT_EQ(rows_at_accept_of(run.transcript, 7)[11], row_of({{10, "207"}})) << "the next odd number offered";
}

TEST(FinalScoreEntry, ListStartsAgainAtRow9AfterRows21And22) {
  TestOffice office;
  put_games(office, '1', 101, 6);
  std::vector<std::string> typed{"Y", "101", "1", "2"};
  // An empty answer takes the offered team, so games 2 to 5 are those of teams 103 to 109 on rows
  // 12, 15, 18 and 21.
  for (int game = 2; game <= 5; ++game) typed.insert(typed.end(), {"", "1", "2"});
  typed.push_back("999");
  auto run = run_ledger(office, "06", "1", " ", typed);
  auto accepts = accepts_of(run.transcript);
  // One answer goes to one accept, so a position in `typed` is the same position in `accepts`: 13
  // is the fifth game's team number, 14 and 15 its scores.
  ASSERT_EQ(accepts.size(), typed.size());
  EXPECT_EQ(accepts[13], team_at(21));
  EXPECT_EQ(accepts[14], score_at(21));
  EXPECT_EQ(accepts[15], score_at(22));
  EXPECT_EQ(accepts.back(), team_at(9)) << "the sixth game starts at row 9";
  auto last = rows_at_accept_of(run.transcript, int(accepts.size()));
  EXPECT_EQ(last[8], row_of({{10, "111"}})) << "offered on the cleared list";
  for (int r = 10; r <= 22; ++r) EXPECT_EQ(last[r - 1], "") << "row " << r << " cleared";
}

TEST(FinalScoreEntry, MissingOpponentShiftsGamesButNoneLeavesTheList) {
  TestOffice office;
  for (int t : {101, 102, 103}) office.put(team('1', t, "T"));
  for (int t = 105; t <= 120; ++t) office.put(team('1', t, "T"));
  // Enter on row 12 takes 103, whose opponent 104 has no record. After its score of 5 the team
  // number is asked for on row 13, and the later games follow at 16 and 19. The next would begin
  // on row 22 and put its second team on row 23, where the rule is.
  auto run = run_ledger(office, "06", "1", " ",
                        {"Y", "101", "1", "2", "", "5", "105", "1", "2", "", "1", "2", "", "1", "2", "999"});
  const std::vector<std::string> expected{
      kDialog,      team_at(9),   score_at(9),  score_at(10), team_at(12), score_at(12),
      team_at(13),  score_at(13), score_at(14), team_at(16),  score_at(16), score_at(17),
      team_at(19),  score_at(19), score_at(20), team_at(9)};
  EXPECT_EQ(accepts_of(run.transcript), expected) << "104 is missing: 105 goes on row 13; a game on rows 22/23 "
                                                     "would cover the rule, so the list starts again";
  EXPECT_EQ(score_of(office, 103), 5) << "the first team's score is kept";
  EXPECT_EQ(row(run, 23), std::string(80, '-'));
}

TEST(FinalScoreEntry, EachScoreIsStoredTheMomentItIsTyped) {
  TestOffice office;
  put_games(office, '1', 101, 1);
  // The script runs out at the fourth accept, the score of 102, which stands for an entry broken
  // off between the two teams of a game.
  auto run = run_ledger(office, "06", "1", " ", {"Y", "101", "98"});
  EXPECT_TRUE(run.script_ended);
  EXPECT_EQ(score_of(office, 101), 98) << "an interrupted entry keeps the scores typed";
  EXPECT_EQ(score_of(office, 102), 0);
}

TEST(FinalScoreEntry, WorksOnTheDateTypedInTheDialogOnlyForThatCall) {
  TestOffice office;
  put_games(office, '1', 101, 1);
  office.put(team('1', 101, "OTHERDAY", 0, "261222"));
  office.put(team('1', 102, "OTHERDAY", 0, "261222"));
  auto first = run_ledger(office, "06", "1", " ", {"N", "261222", "101", "11", "12", "999"});
  EXPECT_EQ(office.line(line_key(Sport('1'), "261222", 101)).get(line::final_score), 11);
  EXPECT_EQ(row(first, 2).substr(66), "26/12/22") << "the heading shows the date worked on";
  auto second = run_ledger(office, "06", "1", " ", {"Y", "101", "21", "22", "999"});
  EXPECT_EQ(rows_at_accept_of(second.transcript, 1)[9].substr(41, 6), "261221")
      << "the next call starts from its own date parameter";
  // Both dates have a team 101, so 21 here and 11 on the other day show that the second call wrote
  // to its own date and left the first call's work alone.
  EXPECT_EQ(score_of(office, 101), 21);
  EXPECT_EQ(office.line(line_key(Sport('1'), "261222", 101)).get(line::final_score), 11);
}

// Baseball: score and starting pitcher per team.
std::string bb_team_at(int r) { return at(r, 2, 3); }
std::string bb_score_at(int r) { return at(r, 45, 2); }
std::string bb_pitcher_at(int r) { return at(r, 50, 3); }

// Pitchers 16 and 31 are the listed ones; 17 has a record but no team, so a test can name it as a
// starter and see the change.
void put_baseball_game(TestOffice& office) {
  office.put(baseball_team(601, "CUBS", 16));
  office.put(baseball_team(602, "METS", 31));
  office.put(pitcher(16, "MADDUX"));
  office.put(pitcher(17, "GLAVINE"));
  office.put(pitcher(31, "SEAVER"));
}

TEST(FinalScoreEntry, BaseballStoresScoreAndStartingPitcher) {
  TestOffice office;
  put_baseball_game(office);
  // Accepts 3 and 4 take score and pitcher of 601, accepts 5 and 6 those of 602, where Enter at
  // the pitcher stores 000 and does not keep the listed 31.
  auto run = run_ledger(office, "06", "6", " ", {"Y", "601", "7", "17", "3", "", "999"});
  const std::vector<std::string> expected{kDialog,          bb_team_at(9),    bb_score_at(9), bb_pitcher_at(9),
                                          bb_score_at(10), bb_pitcher_at(10), bb_team_at(12)};
  EXPECT_EQ(accepts_of(run.transcript), expected);
  LineRecord visitor = office.line(line_key(Sport('6'), kDate, 601));
  LineRecord home = office.line(line_key(Sport('6'), kDate, 602));
  EXPECT_EQ(visitor.get(line::baseball_score), 7);
  EXPECT_EQ(visitor.raw(line::baseball_score), "07");
  EXPECT_EQ(visitor.get(line::pitcher_no), 17) << "the starting pitcher replaces the listed one";
  EXPECT_EQ(home.get(line::baseball_score), 3);
  EXPECT_EQ(home.raw(line::pitcher_no), "000") << "a starting pitcher left at 000 is stored as 000";

  auto at_score = rows_at_accept_of(run.transcript, 3);
  EXPECT_EQ(at_score[3].substr(56, 8), "BASEBALL");
  EXPECT_EQ(at_score[5].substr(17, 14), "LISTED PITCHER");
  EXPECT_EQ(at_score[5].substr(49, 16), "STARTING PITCHER");
  EXPECT_EQ(at_score[6], row_of({{1, "GM #"}, {7, "TEAM NAME"}, {18, "No."}, {24, "NAME"}, {43, "SCORE"},
                                 {50, "No."}, {55, "NAME"}}));
  EXPECT_EQ(at_score[8], row_of({{2, "601"}, {7, "CUBS"}, {19, "16"}, {24, "MADDUX"}, {46, "0"}}));
  // The listed pitcher's columns still show 16 although the record now holds 17: the row keeps
  // what was drawn before the starter was typed.
  EXPECT_EQ(row(run, 9), row_of({{2, "601"}, {7, "CUBS"}, {19, "16"}, {24, "MADDUX"}, {46, "7"}, {51, "17"},
                                 {55, "GLAVINE"}}));
  EXPECT_EQ(row(run, 10), row_of({{2, "602"}, {7, "METS"}, {19, "31"}, {24, "SEAVER"}, {46, "3"}}))
      << "pitcher 000 shows as spaces with a blank name";
}

TEST(FinalScoreEntry, BaseballSecondEntryOfAGameTypesItsScoresAnew) {
  TestOffice office;
  office.put(baseball_team(601, "CUBS", 16, 5));
  office.put(baseball_team(602, "METS", 31, 4));
  // Enter at the score of 601 stores 0 in place of 5, unlike the normal form, where Enter keeps
  // the stored score. An operator who enters a game again must therefore type both scores.
  auto run = run_ledger(office, "06", "6", " ", {"Y", "601", "", "16", "6", "31", "999"});
  EXPECT_EQ(rows_at_accept_of(run.transcript, 3)[8].substr(44, 2), " 0") << "the field shows 00, not the stored 5";
  EXPECT_EQ(office.line(line_key(Sport('6'), kDate, 601)).get(line::baseball_score), 0);
  EXPECT_EQ(office.line(line_key(Sport('6'), kDate, 602)).get(line::baseball_score), 6);
}

TEST(FinalScoreEntry, BaseballPitcherWithoutRecordIsStoredWithABlankName) {
  TestOffice office;
  put_baseball_game(office);
  auto run = run_ledger(office, "06", "6", " ", {"Y", "601", "2", "99", "1", "16", "999"});
  // The number is stored although no pitcher 99 is on file; the row therefore ends after it, with
  // a blank name.
  EXPECT_EQ(office.line(line_key(Sport('6'), kDate, 601)).get(line::pitcher_no), 99);
  EXPECT_EQ(row(run, 9), row_of({{2, "601"}, {7, "CUBS"}, {19, "16"}, {24, "MADDUX"}, {46, "2"}, {51, "99"}}));
  EXPECT_EQ(row(run, 10).substr(54), "MADDUX");
}

TEST(FinalScoreEntry, BaseballPausesAfterRows21And22AndRedrawsTheHeadings) {
  TestOffice office;
  for (int t = 601; t <= 612; ++t) office.put(baseball_team(t, "B" + std::to_string(t), 0));
  std::vector<std::string> typed{"Y"};
  // Five answers make a game (team, two scores, two pitchers), so game 5 starts at index 21 = 1 +
  // 4 * 5 and the pause after it is index 26. The extra empty answer is for that pause, which the
  // normal form does not have.
  for (int t = 601; t <= 609; t += 2) typed.insert(typed.end(), {std::to_string(t), "1", "", "2", ""});
  typed.insert(typed.end(), {"", "999"});
  auto run = run_ledger(office, "06", "6", " ", typed);
  auto accepts = accepts_of(run.transcript);
  ASSERT_EQ(accepts.size(), typed.size());
  EXPECT_EQ(accepts[21], bb_team_at(21));
  EXPECT_EQ(accepts[26], "at 24,19 width 1") << "Enter to Continue after the game on rows 21 and 22";
  EXPECT_EQ(accepts[27], bb_team_at(9));
  auto after = rows_at_accept_of(run.transcript, 28);
  EXPECT_EQ(after[23], "") << "row 24 cleared";
  EXPECT_EQ(after[6].substr(0, 4), "GM #") << "headings redrawn";
  for (int r = 10; r <= 22; ++r) EXPECT_EQ(after[r - 1], "") << "row " << r;
}

TEST(FinalScoreEntry, BaseballRefusedTeamsAreRetypedAtOnce) {
  TestOffice office;
  put_baseball_game(office);
  // 602 is refused as even; 603 is odd but has no record, as the office holds just 601 and 602.
  auto run = run_ledger(office, "06", "6", " ", {"Y", "602", "603", "999"});
  const std::vector<std::string> expected{kDialog, bb_team_at(9), bb_team_at(9), bb_team_at(9)};
  EXPECT_EQ(accepts_of(run.transcript), expected);
  EXPECT_EQ(rows_at_accept_of(run.transcript, 3)[23], "Team # MUST be Odd ... Re-Enter");
  EXPECT_EQ(rows_at_accept_of(run.transcript, 4)[23], "Invalid Team # ... Re-Enter");
  EXPECT_EQ(office.line(line_key(Sport('6'), kDate, 601)).get(line::pitcher_no), 16) << "nothing written";
}

}  // namespace
}  // namespace tb::testing
