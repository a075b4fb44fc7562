// The day's board from inside wager entry: from the menu, 8 at the wager choice asks the
// sport (the entry's own offered), shows the board's pages of the entry's date, prints it
// if asked, and on 9 puts the entry screen back exactly as it stood, the choice field
// offering what it offered; the wagers go on. Called directly, 8 is asked again, as any
// digit that is no wager choice.
#include <gtest/gtest.h>

#include "menu/office_menu.h"
#include "support/scripted_keys.h"
#include "support/wager_entry.h"
#include "tools/programs.h"

namespace tb::testing {
namespace {

const std::string kWagerChoice = "at 17,71 width 1", kBoardSport = "at 24,9 width 1", kBoardChoice = "at 24,29 width 1";

TestOffice::Run run_menu(TestOffice& office, const std::vector<std::string>& typed) {
  return office.run([&](Platform& p) { office_menu(p, programs()); }, typed);
}

// "01" for the NFL, account 1001 bets JETS (101) to win 25, then looks at the board.
std::vector<std::string> a_wager_then(const std::vector<std::string>& board) {
  std::vector<std::string> typed{"01", "3", "Y", "1001", "1", "3", "101", "25", "7", "8"};
  typed.insert(typed.end(), board.begin(), board.end());
  typed.insert(typed.end(), {"1", "3", "103", "10", "7", "9", "", "9999", "99"});
  return typed;
}

TEST(BoardFromEntry, EightShowsTheBoardAndNineGivesTheEntryScreenBackAsItStood) {
  struct Case {
    std::vector<std::string> board;  // typed from the sport question to the 9 that leaves
    std::string first_game;          // row 7 of the board's first page
    std::string title;
    const char* comment;
  };
  const Case cases[] = {
      {{"", "9"}, row_of({{2, "101"}, {7, "JETS"}, {19, "+3.0"}, {26, "0"}, {32, "44.5"}, {39, "0"}}), "NFL",
       "Enter keeps the entry's sport, the NFL typed on the entry line"},
      {{"1", "1", "9"}, row_of({{2, "501"}, {7, "LAKERS"}, {19, "-4.5"}, {26, "0"}, {31, "221.5"}, {39, "0"}}), "NBA",
       "another sport typed; a page turned (back to the first, the only one)"},
  };
  for (const Case& c : cases) {
    TestOffice office("2612211030");
    open_entry_office(office);
    auto run = run_menu(office, a_wager_then(c.board));
    ASSERT_FALSE(run.script_ended) << c.comment;
    const std::vector<std::string> accepts = accepts_of(run.transcript);
    // The choice after the first wager (accept 10) took the 8.
    ASSERT_EQ(accepts.at(9), kWagerChoice) << c.comment;
    ASSERT_EQ(accepts.at(10), kBoardSport) << c.comment;
    EXPECT_EQ(rows_at_accept_of(run.transcript, 11)[23],
              "Sport ? 3  1=NBA 2=NCAA HOOPS 3=NFL 4=NCAA FOOTBALL 5=WFL 6=BASEBALL 7=HOCKEY")
        << c.comment << ": the entry's sport offered";
    ASSERT_EQ(accepts.at(11), kBoardChoice) << c.comment;
    const auto board = rows_at_accept_of(run.transcript, 12);
    EXPECT_EQ(board[0], std::string(65, ' ') + "9 Back To Entry") << c.comment;
    EXPECT_EQ(board[1].substr(23, 11), "DAY'S BOARD") << c.comment;
    EXPECT_EQ(board[1].substr(66, 8), "26/12/21") << c.comment << ": the entry's date";
    EXPECT_NE(board[3].find(c.title), std::string::npos) << c.comment;
    EXPECT_EQ(board[6], c.first_game) << c.comment;
    const int back = 11 + int(c.board.size());
    ASSERT_EQ(accepts.at(back - 1), kWagerChoice) << c.comment;
    EXPECT_EQ(rows_at_accept_of(run.transcript, back), rows_at_accept_of(run.transcript, 10))
        << c.comment << ": the entry screen as it stood, the first wager's line and the choice's 1 too";
    EXPECT_TRUE(office.has_cust(wager_key(1001, kEntryDate, Sport('3'), 101, 1))) << c.comment;
    EXPECT_TRUE(office.has_cust(wager_key(1001, kEntryDate, Sport('3'), 103, 1))) << c.comment << ": entry went on";
  }
}

TEST(BoardFromEntry, TheBoardPrintsFromInsideEntry) {
  TestOffice office("2612211030");
  open_entry_office(office);
  auto run = run_menu(office, a_wager_then({"", "2", "9"}));
  ASSERT_FALSE(run.script_ended);
  const auto printed = office.printed();
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_NE(printed[0].find("JETS"), std::string::npos);
  EXPECT_NE(printed[0].find("PATRIOTS"), std::string::npos);
}

TEST(BoardFromEntry, CalledDirectlyEightIsAskedAgain) {
  TestOffice office("2612211030");
  open_entry_office(office);
  std::string sport = "3";
  auto run = run_wagers(office, {"Y", "1001", "8", "1", "3", "101", "25", "7", "9", "", "9999"}, sport);
  ASSERT_FALSE(run.script_ended);
  const std::vector<std::string> accepts = accepts_of(run.transcript);
  EXPECT_EQ(accepts.at(2), kWagerChoice);
  EXPECT_EQ(accepts.at(3), kWagerChoice) << "no board: the choice asked again";
  auto again = rows_at_accept_of(run.transcript, 4);
  auto before = rows_at_accept_of(run.transcript, 3);
  before[16] = row_of({{71, "8"}});
  EXPECT_EQ(again, before) << "nothing else on the screen changed";
  EXPECT_TRUE(office.has_cust(wager_key(1001, kEntryDate, Sport('3'), 101, 1)));
}

}  // namespace
}  // namespace tb::testing
