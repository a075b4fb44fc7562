// The ledger's printouts, checked line by line at their columns: the final-score list
// (totals, baseball pitchers, 17 games a page) and the summary of account balances
// (24 accounts a page, the totals line).
#include <gtest/gtest.h>

#include <fstream>

#include "ledger/ledger_run.h"

namespace tb::testing {
namespace {

// The pages of a printed file (split at page advances), each as its lines.
std::vector<std::vector<std::string>> pages_of(const std::string& text) {
  // A page advance separates pages and belongs to neither. Text without one gives a single page,
  // and empty text gives one page holding one empty line, so the result is never empty and
  // pages[0][0] can be read.
  std::vector<std::vector<std::string>> pages;
  std::size_t start = 0;
  for (;;) {
    std::size_t end = text.find('\f', start);
    pages.push_back(printed_lines(text.substr(start, end == std::string::npos ? std::string::npos : end - start)));
    if (end == std::string::npos) return pages;
    start = end + 1;
  }
}

std::string the_one_job(TestOffice& office) {
  auto jobs = office.printed();
  EXPECT_EQ(jobs.size(), 1u);
  return jobs.empty() ? "" : jobs[0];
}

// The 10:30 comes from the clock of offices built with "2612221030", but the date does not: that
// clock stands on the 22nd while the heading shows the 21st, the schedule date handed to the
// ledger.
std::string score_heading(std::string_view sport_name) {
  return row_of({{1, "TALLYBOOK"}, {16, "TIME:"}, {22, "10"}, {24, ":"}, {25, "30"}, {33, "FINAL SCORES"},
                 {52, std::string(sport_name)}, {69, "26/12/21"}});
}
// Used for the sports other than baseball, which has pitcher columns, no total and a heading of
// two rows.
const std::string kScoreColumns = row_of({{14, "GAME #"}, {26, "TEAM NAME"}, {40, "SCORE"}, {50, "TOTAL"}});

// Team 101 is on file again under the next day, so a list that followed team numbers without
// looking at the date would print NEXTDAY as a seventh team.
TEST(FinalScorePrintout, TeamLinesWithTheGameTotalStoppingAtTheNextDate) {
  TestOffice office("2612221030");
  office.put(team('1', 101, "HAWKS", 98));
  office.put(team('1', 102, "BULLS", 105));
  office.put(team('1', 103, "NETS", 0));
  office.put(team('1', 104, "HEAT", 7));
  office.put(team('1', 105, "SUNS", 999));
  office.put(team('1', 106, "JAZZ", 2));
  office.put(team('1', 101, "NEXTDAY", 50, "261222"));
  auto run = run_ledger(office, "07", "1", "P", {"Y", "101"});
  EXPECT_FALSE(run.script_ended);
  EXPECT_EQ(run.screen.text_at(13, 13, 24), "Printing ... Please Wait");
  EXPECT_EQ(run.screen.cell(13, 13).emphasis, Emphasis::kAlert);
  // Scores are right-aligned in columns 40 to 42 and totals in 50 to 52, which is why 98 starts at
  // 41 and 7 at 42. The total keeps three digits: 999 + 2 = 1001 prints as 1. The last two empty
  // strings are the blank line after the third game and the empty piece behind the final newline.
  const std::vector<std::string> expected{
      score_heading("NBA"), "", "", kScoreColumns, "",
      row_of({{16, "101"}, {26, "HAWKS"}, {41, "98"}}),
      row_of({{16, "102"}, {26, "BULLS"}, {40, "105"}, {50, "203"}}), "",
      row_of({{16, "103"}, {26, "NETS"}}),
      row_of({{16, "104"}, {26, "HEAT"}, {42, "7"}, {52, "7"}}), "",
      row_of({{16, "105"}, {26, "SUNS"}, {40, "999"}}),
      row_of({{16, "106"}, {26, "JAZZ"}, {42, "2"}, {52, "1"}}), "", ""};
  EXPECT_EQ(printed_lines(the_one_job(office)), expected)
      << "98 + 105 = 203 on the second line only; a 0 is an empty field; 999 + 2 drops its thousands digit";
}

// Here the list must end at a change of sport instead of a change of date. Starting at 103 leaves
// one game, so the count is five heading lines, three for the game and one empty piece after the
// last newline, 9 in all; a tenth line would mean the baseball team had slipped in.
TEST(FinalScorePrintout, FromTheLastGameOfTheDate) {
  TestOffice office("2612221030");
  put_games(office, '5', 101, 2);
  office.put(team('6', 101, "OTHERSPORT", 1));
  auto run = run_ledger(office, "07", "5", "P", {"Y", "103"});
  auto lines = printed_lines(the_one_job(office));
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[0], score_heading("CFL")) << "sport 5 prints as CFL";
  EXPECT_EQ(lines[5].substr(15, 3), "103");
  EXPECT_EQ(lines[6].substr(15, 3), "104");
}

TEST(FinalScorePrintout, SportNamesOfTheHeading) {
  // Sport 6 is left out because baseball prints in its own layout, which has a test of its own.
  const std::pair<const char*, const char*> cases[] = {
      {"1", "NBA"}, {"2", "NCAA HOOPS"}, {"3", "NFL"}, {"4", "NCAA FBALL"}, {"5", "CFL"}, {"7", "HOCKEY"},
  };
  for (const auto& [sport, name] : cases) {
    TestOffice office("2612221030");
    put_games(office, sport[0], 101, 1);
    run_ledger(office, "07", sport, "P", {"Y", "101"});
    EXPECT_EQ(printed_lines(the_one_job(office))[0], score_heading(name)) << "sport " << sport;
  }
}

// The baseball heading takes six lines, one more than the other sports, because PITCHER stands on
// a row above the column names. Scores fill columns 52 and 53, so 7 starts at 53 and 12 at 52, and
// no game total follows.
TEST(FinalScorePrintout, BaseballPrintsPitchersAndTwoDigitScores) {
  TestOffice office("2612221030");
  office.put(baseball_team(601, "CUBS", 17, 7));
  office.put(baseball_team(602, "METS", 0, 12));
  office.put(pitcher(17, "GLAVINE"));
  run_ledger(office, "07", "6", "P", {"Y", "601"});
  const std::vector<std::string> expected{
      score_heading("BASEBALL"), "", "", row_of({{33, "PITCHER"}}),
      row_of({{13, "GM #"}, {21, "TEAM NAME"}, {33, "No."}, {39, "NAME"}, {52, "SCORE"}}), "",
      row_of({{14, "601"}, {21, "CUBS"}, {34, "17"}, {39, "GLAVINE"}, {53, "7"}}),
      row_of({{14, "602"}, {21, "METS"}, {52, "12"}}), "", ""};
  EXPECT_EQ(printed_lines(the_one_job(office)), expected)
      << "a score of 7 prints as a space and 7; pitcher 000 and its missing name print blank";
}

// Eighteen games are teams 101 to 136, one game more than a page holds. The 17th game starts with
// team 101 + 2 * 16 = 133, and its first line is at index 5 + 16 * 3 = 53, after the five heading
// lines and sixteen games of three lines. The second page therefore opens with 135.
TEST(FinalScorePrintout, SeventeenGamesAPageWithTheHeadingsAgain) {
  TestOffice office("2612221030");
  put_games(office, '1', 101, 18);
  run_ledger(office, "07", "1", "P", {"Y", "101"});
  auto pages = pages_of(the_one_job(office));
  ASSERT_EQ(pages.size(), 2u);
  ASSERT_EQ(pages[0].size(), 5u + 17 * 3 + 1) << "headings, 17 games of three lines, the blank line";
  EXPECT_EQ(pages[0][5 + 16 * 3].substr(15, 3), "133") << "the 17th game ends the first page";
  EXPECT_EQ(pages[0].back(), "") << "a blank line before the page advance";
  EXPECT_EQ(pages[1][0], score_heading("NBA")) << "the same time on every page";
  EXPECT_EQ(pages[1][3], kScoreColumns);
  EXPECT_EQ(pages[1][5].substr(15, 3), "135");
  EXPECT_EQ(pages[1][6].substr(15, 3), "136");
}

TEST(FinalScorePrintout, APrintThatFailsIsToldOnTheMessageLine) {
  TestOffice office("2612221030");
  put_games(office, '1', 101, 1);
  // The temporary stream is closed at the end of this statement, so a plain file already holds the
  // folder's name when the ledger tries to print.
  std::ofstream(office.folder() / "print") << "a file where the print folder belongs";
  auto run = run_ledger(office, "07", "1", "P", {"Y", "101", "x"});
  EXPECT_FALSE(run.script_ended) << "the operator's answer ends the function";
  const auto accepts = accepts_of(run.transcript);
  ASSERT_EQ(accepts.size(), 3u);
  // The message is 40 characters long, so the answer is taken at column 42, one blank past its
  // end.
  EXPECT_EQ(accepts[2], "at 24,42 width 1") << "a blank, then one character after the message";
  EXPECT_EQ(rows_at_accept_of(run.transcript, 3)[23], "Print Failed ... Print Folder Not Usable");
  EXPECT_EQ(office.printer().failed_jobs().size(), 1u);
}

// The two lists run in parallel: the answer at an index is taken by the accept at the same index,
// and an empty string is Enter alone. A refusal thus appears as an extra accept of width 1.
struct RefusalCase {
  std::vector<std::string> typed;
  std::vector<std::string> accepts;
  const char* comment;
};

// Team 102 is on file and is refused only for being even, while 201 is odd and has no record. Both
// refusals wait for a key and then begin again at the dialog, so the script needs a second Y
// before 999 can leave.
TEST(FinalScorePrintout, RefusedFirstGamesPrintNothing) {
  const std::string dialog = "at 10,23 width 1", first = "at 24,14 width 3";
  const RefusalCase cases[] = {
      {{"Y", "999"}, {dialog, first}, "999 ends without printing"},
      {{"Y", "102", "", "Y", "999"}, {dialog, first, "at 24,42 width 1", dialog, first}, "an even game"},
      {{"Y", "201", "", "Y", "999"}, {dialog, first, "at 24,30 width 1", dialog, first}, "a missing game"},
  };
  for (const auto& c : cases) {
    TestOffice office;
    put_games(office, '1', 101, 1);
    auto run = run_ledger(office, "07", "1", "P", c.typed);
    EXPECT_EQ(accepts_of(run.transcript), c.accepts) << c.comment;
    EXPECT_TRUE(office.printed().empty()) << c.comment << ": the job opened with the call printed nothing and left no file";
  }
}

const std::string kSummaryColumns =
    row_of({{9, "ACCT. NO."}, {22, "ACCT. NAME"}, {36, "ACCT. BAL."}, {50, "AS OF DATE"}, {64, "LAST ACTIVITY"}});
std::string summary_heading() { return row_of({{1, "TALLYBOOK"}, {25, "SUMMARY ACCOUNT BALANCES"}, {71, "26/12/21"}}); }

// Amounts are right-aligned, balances ending at column 44 and last activity at 73. The activity of
// 1234567 shows only its last six digits, 234,567, and the total agrees with that: 234,567 - 1,500
// = 233,067.
TEST(BalanceSummary, AccountLinesAndTheTotalsLine) {
  TestOffice office;
  office.put(account(1, "SMITH", -120, 0, "261101", -1500));
  office.put(account(2, "JONES", 100, 0, "261102", 1234567));
  auto run = run_ledger(office, "10", "1", "P", {"1", "2"});
  EXPECT_FALSE(run.script_ended);
  EXPECT_EQ(row(run, 2), row_of({{1, "TALLYBOOK"}, {24, "ACCOUNT FILE PRINT"}, {52, "TODAYS DATE"}, {65, "26/12/21"}}))
      << "the date passed by the caller, not the clock";
  const std::vector<std::string> expected{
      summary_heading(), "", "", kSummaryColumns, "", "",
      row_of({{16, "1"}, {22, "SMITH"}, {41, "-120"}, {50, "26/11/01"}, {68, "-1,500"}}), "",
      row_of({{16, "2"}, {22, "JONES"}, {42, "100"}, {50, "26/11/02"}, {67, "234,567"}}), "",
      row_of({{22, "TOTAL"}, {42, "-20"}, {67, "233,067"}}), ""};
  EXPECT_EQ(printed_lines(the_one_job(office)), expected) << "-120 + 100 totals -20; the file ends with a newline";
}

// Totals are wider than the amounts on the account lines and grow to the left while their last
// digit stays at column 44. Three times 999999 is 2,999,997, nine characters from column 36; a
// minus sign or an eighth digit makes ten characters and moves the start to 35. A zero total still
// prints as 0, unlike a zero score.
TEST(BalanceSummary, TotalsOfMillionsKeepEveryDigit) {
  struct Case {
    std::vector<Amount> balances;
    std::string totals;
    const char* comment;
  };
  const Case cases[] = {
      {{999999, 999999, 999999}, row_of({{22, "TOTAL"}, {36, "2,999,997"}, {73, "0"}}),
       "seven digits fill the field, the sign's blank taken"},
      {{-999999, -999999, -852}, row_of({{22, "TOTAL"}, {35, "-2,000,850"}, {73, "0"}}),
       "a negative total of seven digits starts a column to the left"},
      {{999999, 999999, 999999, 999999, 999999, 999999, 999999, 999999, 999999, 999999, 999999},
       row_of({{22, "TOTAL"}, {35, "10,999,989"}, {73, "0"}}), "eight digits: one column to the left"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.comment);
    TestOffice office;
    for (std::size_t a = 0; a < c.balances.size(); ++a) office.put(account(int(a) + 1, "A", c.balances[a]));
    // The range runs to 20 although no account has that number: only the first account needs a
    // master, and the total covers those found in between.
    run_ledger(office, "10", "1", "P", {"1", "20"});
    auto lines = printed_lines(the_one_job(office));
    // This must stop the test, because with fewer than two lines the unsigned size() - 2 would
    // wrap and index far outside the vector.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], c.totals) << c.comment << " (the last line before the file's closing newline)";
  }
}

// Leaving out the multiples of 5 puts gaps in the range, so the page break has to count accounts
// listed and not account numbers. Thirty masters reach up to 37; the 24th is 29, as five numbers
// are skipped below it, and 31 opens the second page because 30 has no master.
TEST(BalanceSummary, ThirtyAccountsOverTwoPages) {
  TestOffice office;
  int on_file = 0;
  for (int a = 1; a <= 50 && on_file < 30; ++a)
    if (a % 5 != 0) {
      office.put(account(a, "A" + std::to_string(a), 10));
      ++on_file;
    }
  run_ledger(office, "10", "1", "P", {"1", "50"});
  auto pages = pages_of(the_one_job(office));
  ASSERT_EQ(pages.size(), 2u);
  // Accounts are separated by a blank line, but the page advance follows the 24th directly, hence
  // the - 1: 6 + 48 - 1 = 53 lines.
  ASSERT_EQ(pages[0].size(), 6u + 24 * 2 - 1);
  EXPECT_EQ(pages[0][6].substr(12, 4), "   1");
  EXPECT_EQ(pages[0].back().substr(12, 4), "  29") << "the 24th account ends the first page";
  EXPECT_EQ(pages[1][0], summary_heading());
  EXPECT_EQ(pages[1][3], kSummaryColumns);
  // Six heading lines, six accounts with a blank after each, the totals line and the empty piece
  // after the last newline make 20, which places account 37 at index 16 and the totals at 18.
  ASSERT_EQ(pages[1].size(), 6u + 6 * 2 + 1 + 1) << "and the newline that ends the file";
  EXPECT_EQ(pages[1][6].substr(12, 4), "  31");
  EXPECT_EQ(pages[1][16].substr(12, 4), "  37");
  EXPECT_EQ(pages[1][18], row_of({{22, "TOTAL"}, {42, "300"}, {73, "0"}}));
  EXPECT_EQ(pages[1].back(), "");
}

TEST(BalanceSummary, TotalsKeepTheCarryBeyondSixDigits) {
  TestOffice office;
  office.put(account(1, "A", 999999));
  office.put(account(2, "B", 2));
  run_ledger(office, "10", "1", "P", {"1", "2"});
  auto lines = printed_lines(the_one_job(office));
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2], row_of({{22, "TOTAL"}, {36, "1,000,001"}, {73, "0"}}))
      << "the total is printed, never stored: its carry is not lost";
  EXPECT_EQ(lines.back(), "") << "the file ends with a newline";
}

struct SummaryRefusal {
  std::vector<std::string> typed;
  std::vector<std::string> accepts;
  const char* comment;
};

// The accepts show the order of the checks. Zero is refused before the last account is asked,
// whereas a first account without a master is refused only after both numbers are in. With 5 and 5
// the master exists, so the equal range alone is at fault, and one account cannot be listed by
// itself. Refusals return straight to the first question, with no dialog between.
TEST(BalanceSummary, RefusedRangesPrintNothing) {
  const std::string first = "at 24,14 width 4", last = "at 24,35 width 4";
  const SummaryRefusal cases[] = {
      {{"9999"}, {first}, "9999 ends at once"},
      {{"0", "", "9999"}, {first, "at 24,37 width 1", first}, "0000"},
      {{"5", "5", "", "9999"}, {first, last, "at 24,42 width 1", first}, "the last must exceed the first"},
      {{"4", "9", "", "9999"}, {first, last, "at 24,37 width 1", first}, "a first account without a master"},
  };
  for (const auto& c : cases) {
    TestOffice office;
    office.put(account(5, "A", 0));
    auto run = run_ledger(office, "10", "1", "P", c.typed);
    EXPECT_EQ(accepts_of(run.transcript), c.accepts) << c.comment;
    EXPECT_TRUE(office.printed().empty()) << c.comment << ": a job that printed nothing leaves no file";
  }
}

}  // namespace
}  // namespace tb::testing
