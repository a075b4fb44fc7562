// The day's board ("02" on the menu): the games of the date and sport asked, by game
// number, the lines and totals offered now with how often they were changed, the scores
// once a game has one; eight games a screen, seventeen a printed page; and the board drawn
// into the rows a caller gives it, leaving every other row as it was.
#include <gtest/gtest.h>

#include "ledger/ledger_run.h"
#include "menu/board/board_games.h"
#include "menu/board/board_view.h"
#include "menu/office_menu.h"
#include "tools/programs.h"

namespace tb::testing {
namespace {

// Row, column and width of the field, in the form accepts_of reports it. The prompt "1=Next Page
// 2=Print 9=Exit" takes columns 1 to 26 of row 24, so the answer at column 29 stands clear of it,
// and the page count starts at 65.
const std::string kBoardChoice = "at 24,29 width 1";

// The menu's three questions are answered here in the order it asks them: choice, date, sport. The
// answers passed in must bring the board to its end themselves, as the 99 added last is meant for
// the menu that comes back. With an answer too few, the board would take the 99 and script_ended
// would be true.
TestOffice::Run run_board(TestOffice& office, char sport, const std::vector<std::string>& answers) {
  std::vector<std::string> typed{"02", std::string(kDate), std::string(1, sport)};
  typed.insert(typed.end(), answers.begin(), answers.end());
  typed.push_back("99");
  return office.run([&](Platform& p) { office_menu(p, programs()); }, typed);
}

// The board's first screen: accept 4, after the menu's choice, date and sport.
std::vector<std::string> first_screen(const TestOffice::Run& run) { return rows_at_accept_of(run.transcript, 4); }

// The current slot is where the operator left the team, not the last one taken.
LineRecord with_current(LineRecord team, int line_slot, int total_slot) {
  // The record comes by value, so the caller's copy keeps its slots. The prices and the number of
  // slots used are left alone: after -4.5, -5.5 and a current slot of 1, the board must take the
  // line from the current slot but the changes from the slots used.
  team.set(line::cur_line_slot, line_slot);
  team.set(line::cur_total_slot, total_slot);
  return team;
}

// A posting is written with designated initializers, so a test names the fields it cares about and
// the rest keep these defaults. Amounts for runs are in tenths: a total of 85 shows as 8.5, a run
// line of -15 as RL-1.5.
struct BaseballPosting {
  std::vector<Amount> money_lines;  // slot order; the last is current
  Amount run_line = 0;
  Amount total = 0;  // tenths of a run, 0: none
  Amount total_price = 0;
  // The side the total's price belongs to: 1 is printed as OV after the price, 2 as UN.
  int price_side = 1;
  int pitcher = 0;
  int score = 0;
};

// Turns a posting into a line record of sport 6. Slots used and current slot are both set to the
// number of money lines, so {120, 115} gives two slots with the second current: the board shows
// +115 and 1 change. An empty list would leave both at 0.
LineRecord baseball(int team_no, std::string_view name, const BaseballPosting& posted) {
  LineRecord r = team('6', team_no, name, posted.score);
  // Slots are numbered from 1, the vector from 0.
  for (std::size_t k = 0; k < posted.money_lines.size(); ++k) r.set(line::ml_price(int(k) + 1), posted.money_lines[k]);
  r.set(line::ml_slots_used, Amount(posted.money_lines.size()));
  r.set(line::cur_ml_slot, Amount(posted.money_lines.size()));
  r.set(line::run_line, posted.run_line);
  r.set(line::bb_total(1), posted.total);
  // One total slot counts as used even when the total is 0, so the total's change count stays 0,
  // and a total of 0 reads OFF, as for the ROCKIES.
  r.set(line::bb_total_slots_used, 1);
  r.set(line::total_price(1), posted.total_price);
  r.set(line::total_price_side(1), posted.price_side);
  r.set(line::pitcher_no, posted.pitcher);
  return r;
}

// Changes are the slots used less one, and not below 0: two lines make 1 change, one line or none
// makes 0. The total and its changes stand on the visitor's row, the home row leaving them blank.
// A score of 0 is printed when the other team has one: KNICKS 0 beside BULLS 7, but nothing for
// HEAT and NETS, both at 0.
TEST(DaysBoard, EachGameWithItsLinesTotalsChangesAndScore) {
  TestOffice office("2612221030");
  // Went to -5.5 and back to -4.5: the line of slot 1 is current, one change all the same.
  office.put(with_current(team_with_action('1', kDate, 501, "LAKERS", {{-45, 0}, {-55, 0}}, {{2215, 0, 0}, {2205, 0, 0}}), 1, 2));
  office.put(with_current(team_with_action('1', kDate, 502, "CELTICS", {{45, 0}, {55, 0}}, {{2215, 0, 0}, {2205, 0, 0}}), 1, 2));
  office.put(team('1', 503, "KNICKS", 0));  // nothing posted; scored: shut out
  office.put(team('1', 504, "BULLS", 7));
  office.put(team_with_action('1', kDate, 505, "HEAT", {{-100, 0}}));  // not scored
  office.put(team_with_action('1', kDate, 506, "NETS", {{100, 0}}));
  office.put(team('1', 508, "JAZZ", 0));   // its visitor missing from the schedule
  // The right sport on the wrong date. It would fall in the row after JAZZ, which the list of
  // expected rows ends by checking as empty.
  office.put(team('1', 509, "NEXTDAY", 0, "261222"));
  office.put(team('3', 101, "JETS", 0));  // another sport
  auto run = run_board(office, '1', {"9"});
  EXPECT_FALSE(run.script_ended);
  // The fourth accept is the board's own, which is why first_screen asks for number 4.
  const std::vector<std::string> accepts{"at 24,12 width 4", "at 24,17 width 6", "at 24,9 width 1", kBoardChoice,
                                         "at 24,12 width 4"};
  EXPECT_EQ(accepts_of(run.transcript), accepts) << "9 leaves for the menu";
  auto rows = first_screen(run);
  // The rows are counted from 0 and so are the characters in them, while row_of takes screen
  // columns from 1: this is row 1 from column 74, seven characters that end at column 80.
  EXPECT_EQ(rows[0].substr(73), "9 Exits");
  EXPECT_EQ(rows[1], row_of({{1, "TALLYBOOK"}, {24, "DAY'S BOARD"}, {52, "Schedule Date"}, {67, "26/12/21"}}));
  EXPECT_EQ(rows[4], row_of({{2, "TM#"}, {7, "TEAM NAME"}, {19, "LINE"}, {25, "CHG"}, {31, "TOTAL"}, {38, "CHG"},
                             {44, "SCORE"}}));
  // Two rows to a game with no gap between games. The empty string after NETS is the place of the
  // missing 507: 508 keeps the home row, and the total and its changes, which have no visitor's
  // row to stand on, are shown beside it.
  const std::vector<std::string> games{
      row_of({{2, "501"}, {7, "LAKERS"}, {19, "-4.5"}, {26, "1"}, {31, "220.5"}, {39, "1"}}),
      row_of({{2, "502"}, {7, "CELTICS"}, {19, "+4.5"}, {26, "1"}}),
      row_of({{2, "503"}, {7, "KNICKS"}, {20, "OFF"}, {26, "0"}, {33, "OFF"}, {39, "0"}, {47, "0"}}),
      row_of({{2, "504"}, {7, "BULLS"}, {20, "OFF"}, {26, "0"}, {47, "7"}}),
      row_of({{2, "505"}, {7, "HEAT"}, {18, "-10.0"}, {26, "0"}, {33, "OFF"}, {39, "0"}}),
      row_of({{2, "506"}, {7, "NETS"}, {18, "+10.0"}, {26, "0"}}),
      "",
      row_of({{2, "508"}, {7, "JAZZ"}, {20, "OFF"}, {26, "0"}, {33, "OFF"}, {39, "0"}}),
      "",
  };
  for (std::size_t i = 0; i < games.size(); ++i) EXPECT_EQ(rows[6 + i], games[i]) << "row " << 7 + i;
  EXPECT_EQ(rows[23], row_of({{1, "1=Next Page 2=Print 9=Exit"}, {65, "Page 1 Of 1"}}));
}

// A money line is shown when there is one; where it is 0 the run line takes its place with RL
// before it, and the single slot still gives 0 changes. The total, its price and side stand on the
// visitor's row alone, so the 8.5 posted for the CUBS too does not appear a second time.
TEST(DaysBoard, BaseballShowsMoneyLinesRunLinesPitchersAndTheTotalsPrice) {
  TestOffice office("2612221030");
  office.put(pitcher(3, "CLARK"));
  office.put(pitcher(33, "MORAN"));
  office.put(baseball(901, "METS", {.money_lines = {120, 115}, .total = 85, .total_price = -110, .price_side = 2, .pitcher = 3}));
  office.put(baseball(902, "CUBS", {.money_lines = {-140}, .total = 85, .total_price = -110, .price_side = 2, .pitcher = 77}));
  // The side is left at its default of 1, hence +105 OV. The score of 3 also makes the 0 of the
  // GIANTS in the next record a score to be shown.
  office.put(baseball(903, "DODGERS", {.money_lines = {0}, .run_line = -15, .total = 75, .total_price = 105, .pitcher = 33, .score = 3}));
  office.put(baseball(904, "GIANTS", {.money_lines = {0}, .run_line = 15}));
  office.put(baseball(905, "ROCKIES", {.money_lines = {-200}}));
  office.put(baseball(906, "PADRES", {.money_lines = {180}}));
  auto rows = first_screen(run_board(office, '6', {"9"}));
  EXPECT_EQ(rows[4], row_of({{2, "TM#"}, {7, "TEAM NAME"}, {18, "PITCHER"}, {30, "LINE"}, {36, "CHG"}, {41, "TOTAL"},
                             {48, "PRICE"}, {57, "CHG"}, {63, "SCORE"}}));
  const std::vector<std::string> games{
      row_of({{2, "901"}, {7, "METS"}, {18, "CLARK"}, {31, "+115"}, {37, "1"}, {43, "8.5"}, {48, "-110 UN"}, {58, "0"}}),
      row_of({{2, "902"}, {7, "CUBS"}, {31, "-140"}, {37, "0"}}),  // pitcher 77 has no record: no name
      row_of({{2, "903"}, {7, "DODGERS"}, {18, "MORAN"}, {29, "RL-1.5"}, {37, "0"}, {43, "7.5"}, {48, "+105 OV"},
              {58, "0"}, {65, "3"}}),
      row_of({{2, "904"}, {7, "GIANTS"}, {29, "RL+1.5"}, {37, "0"}, {65, "0"}}),
      row_of({{2, "905"}, {7, "ROCKIES"}, {31, "-200"}, {37, "0"}, {43, "OFF"}, {58, "0"}}),
      row_of({{2, "906"}, {7, "PADRES"}, {31, "+180"}, {37, "0"}}),
  };
  for (std::size_t i = 0; i < games.size(); ++i) EXPECT_EQ(rows[6 + i], games[i]) << "row " << 7 + i;
}

// Nine games from 501 take the numbers 501 to 518. The first 1 turns to page 2, the second goes
// round to page 1 and 9 leaves, so accepts 4, 5 and 6 see pages 1, 2 and 1.
TEST(DaysBoard, EightGamesAScreenTheNextPageAndBackToTheFirst) {
  TestOffice office("2612221030");
  put_games(office, '1', 501, 9);
  auto run = run_board(office, '1', {"1", "1", "9"});
  EXPECT_FALSE(run.script_ended);
  auto first = rows_at_accept_of(run.transcript, 4);
  EXPECT_EQ(first[6].substr(1, 3), "501");
  // Eight games of two rows fill rows 7 to 22, and 501 + 2 * 8 - 1 = 516.
  EXPECT_EQ(first[21].substr(1, 3), "516") << "the eighth game's home team on row 22";
  EXPECT_EQ(first[23].substr(64), "Page 1 Of 2");
  auto second = rows_at_accept_of(run.transcript, 5);
  EXPECT_EQ(second[6].substr(1, 3), "517");
  EXPECT_EQ(second[7].substr(1, 3), "518");
  // The second page holds one game on rows 7 and 8. Unless the other fourteen rows are wiped,
  // games of the first page would stand below it as if they belonged there.
  for (int r = 8; r < 22; ++r) EXPECT_EQ(second[r], "") << "row " << r + 1 << " cleared of the first page";
  EXPECT_EQ(second[23].substr(64), "Page 2 Of 2");
  // All the rows are compared, so anything left over from the second page would show up here.
  EXPECT_EQ(rows_at_accept_of(run.transcript, 6), first) << "after the last page, the first";
}

// Another terminal moves the line while the board stands: the next page turn shows it.
TEST(DaysBoard, ReadAgainAtEveryPageTurn) {
  TestOffice office("2612221030");
  office.put(team_with_action('1', kDate, 501, "LAKERS", {{-45, 0}}));
  office.put(team_with_action('1', kDate, 502, "CELTICS", {{45, 0}}));
  auto run = office.run([&](Platform& p) { office_menu(p, programs()); },
                        {"02", std::string(kDate), "1", "1", "9", "99"}, [&](int accept) {
                          // The hook is run at every accept with its number. At accept 4 the board
                          // is already drawn with the old line and its key is still to come, so
                          // the change falls between the two drawings.
                          if (accept != 4) return;
                          LineFile lines(office.office());
                          LineRecord moved = office.line(line_key(Sport('1'), kDate, 501));
                          // Three fields have to move together: the price in slot 2, the slots
                          // used, which give the change count, and the current slot, which picks
                          // the line shown. With the current slot left at 1 the board would go on
                          // showing -4.5.
                          moved.set(line::slot_line(2), -65);
                          moved.set(line::line_slots_used, 2);
                          moved.set(line::cur_line_slot, 2);
                          // ASSERT returns from the function it stands in, which is this lambda: a
                          // failed rewrite is reported, yet the run goes on and the checks below
                          // fail too.
                          ASSERT_TRUE(lines.rewrite(moved).is_ok());
                        });
  // The cut at column 26 keeps the line and its change count, and leaves out the total's columns
  // that follow.
  EXPECT_EQ(rows_at_accept_of(run.transcript, 4)[6].substr(0, 26), row_of({{2, "501"}, {7, "LAKERS"}, {19, "-4.5"}, {26, "0"}}));
  EXPECT_EQ(rows_at_accept_of(run.transcript, 5)[6].substr(0, 26), row_of({{2, "501"}, {7, "LAKERS"}, {19, "-6.5"}, {26, "1"}}))
      << "the one page again, as the file now holds it";
}

// The pages of a printed file (split at page advances), each as its lines.
std::vector<std::vector<std::string>> pages_of(const std::string& text) {
  std::vector<std::vector<std::string>> pages;
  std::size_t start = 0;
  // Cuts at each form feed and takes what follows the last one as a page too, so n advances give n
  // + 1 pages. For "A\fB" the first pass takes "A" and moves start to 2, the second finds no
  // further advance, adds "B" and returns. A text that ended in an advance would give one more
  // page at the end.
  for (;;) {
    const std::size_t end = text.find('\f', start);
    pages.push_back(printed_lines(text.substr(start, end == std::string::npos ? std::string::npos : end - start)));
    if (end == std::string::npos) return pages;
    start = end + 1;
  }
}

// Eighteen games from 101 run to 136. Key 2 prints and the board asks again at accept 5, where 9
// leaves it; accept 6 is the menu's.
TEST(DaysBoard, PrintedSeventeenGamesAPageWithTheHeadingsOnEach) {
  TestOffice office("2612221030");
  put_games(office, '3', 101, 18);
  office.put(team('3', 101, "NEXTDAY", 0, "261222"));
  auto run = run_board(office, '3', {"2", "9"});
  EXPECT_FALSE(run.script_ended);
  auto jobs = office.printed();
  ASSERT_EQ(jobs.size(), 1u);
  auto pages = pages_of(jobs[0]);
  ASSERT_EQ(pages.size(), 2u) << "18 games: 17 and 1";
  const std::string heading = row_of({{1, "TALLYBOOK"}, {33, "DAY'S BOARD"}, {52, "NFL"}, {69, "26/12/21"}});
  const std::string columns =
      row_of({{2, "TM#"}, {7, "TEAM NAME"}, {19, "LINE"}, {25, "CHG"}, {31, "TOTAL"}, {38, "CHG"}, {44, "SCORE"}});
  for (const auto& page : pages) {
    EXPECT_EQ(page[0], heading);
    EXPECT_EQ(page[3], columns);
  }
  EXPECT_EQ(pages[0][5], row_of({{2, "101"}, {7, "TEAM101"}, {20, "OFF"}, {26, "0"}, {33, "OFF"}, {39, "0"}}));
  EXPECT_EQ(pages[0][6], row_of({{2, "102"}, {7, "TEAM102"}, {20, "OFF"}, {26, "0"}}));
  EXPECT_EQ(pages[0][7], "") << "a blank line between games";
  // On paper a game takes three lines, two teams and a blank, from index 5 on. The 17th game
  // therefore starts at 5 + 3 * 16 = 53 with team 101 + 2 * 16 = 133.
  EXPECT_EQ(pages[0][5 + 3 * 16].substr(1, 3), "133") << "the 17th game ends the first page";
  EXPECT_EQ(pages[1][5].substr(1, 3), "135") << "the 18th game, after the headings of the second page";
  EXPECT_EQ(rows_at_accept_of(run.transcript, 6)[2].substr(0, 12), " Print File ") << "the menu names the file";
}

// The one game on file is of sport 1, while sport 3 is asked. The message waits for a plain Enter
// in place of the board's choice, so the empty answer is enough to bring the menu back.
TEST(DaysBoard, ADateAndSportWithoutGamesSaysSo) {
  TestOffice office("2612221030");
  put_games(office, '1', 501, 1);
  auto run = run_board(office, '3', {""});
  EXPECT_FALSE(run.script_ended);
  EXPECT_EQ(first_screen(run)[23], row_of({{1, "No Games On File For This Date"}, {32, "Enter to Continue"}}));
  EXPECT_EQ(accepts_of(run.transcript).back(), "at 24,12 width 4") << "then the menu";
}

// The board in rows 15 to 19 of a screen that holds something else: the headings on 15,
// two games on 16 to 19, and every other row as it stood.
TEST(DaysBoard, DrawnIntoTheRowsGivenAndNoOther) {
  TestOffice office("2612221030");
  put_games(office, '1', 501, 3);
  const std::vector<BoardGame> games = board_games(office.office(), kDate, Sport('1'));
  ASSERT_EQ(games.size(), 3u);
  // No keys are scripted: drawing the board asks for no answer.
  ScriptedKeys keys({});
  const std::string filled(80, 'X');
  for (int r = 1; r <= 24; ++r) keys.terminal.put(r, 1, filled);
  // The row of the headings, then the first and the last row for games. Four rows at two a game
  // give two games a page, and three games round up to two pages.
  const BoardRegion region{15, 16, 19};
  EXPECT_EQ(games_per_page(region), 2);
  EXPECT_EQ(board_pages(region, games.size()), 2);
  // Pages are counted from 0 here, so 1 is the second page, though the screen's own count starts
  // at 1.
  draw_board(keys.terminal, region, Sport('1'), games, 1);
  const Screen& screen = keys.terminal.screen();
  for (int r = 1; r <= 24; ++r) {
    if (r >= 15 && r <= 19) continue;
    EXPECT_EQ(screen.row_text(r), filled) << "row " << r;
  }
  EXPECT_EQ(screen.row_text(15).substr(1, 3), "TM#");
  EXPECT_EQ(screen.cell(15, 2).emphasis, Emphasis::kBright);
  EXPECT_EQ(screen.row_text(16).substr(1, 3), "505") << "the second page: the third game";
  EXPECT_EQ(screen.row_text(17).substr(1, 3), "506");
  // The page has one game, and the rows left over inside the region are blanked of their X's, not
  // skipped.
  EXPECT_EQ(screen.row_text(18), "");
  EXPECT_EQ(screen.row_text(19), "");
}

}  // namespace
}  // namespace tb::testing
