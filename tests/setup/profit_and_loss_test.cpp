// The profit and loss screens from the run totals of the seven control records: the
// summary with the percentages of the total and of the wagered, then the three pages by
// wager type.
#include <gtest/gtest.h>

#include "setup/setup_office.h"

namespace tb::testing {
namespace {

// A control record whose run totals of one wager type hold `w` wagered and `won_lost`.
LineRecord with_totals(char sport, line::RunTotal wagered, Amount w, Amount won_lost) {
  LineRecord record = control_record(sport);
  record.set(line::run_totals(wagered), w);
  // The won/lost total sits one place after the wagered total of its type, so callers must pass
  // one of the wagered kinds.
  record.set(line::run_totals(wagered + 1), won_lost);
  return record;
}

TEST(ProfitAndLoss, SummaryAndPagesByType) {
  TestOffice office;
  // Each of the first four sports bets a different wager type, so a figure read from the wrong
  // type would show up as 0 in its row.
  office.put(with_totals('1', line::kStraightWagered, 5000, -250));
  office.put(with_totals('2', line::kTotalWagered, 3, 1));
  office.put(with_totals('3', line::kParlayWagered, 3, 2));
  office.put(with_totals('4', line::kTeaserWagered, 3, -2));
  office.put(control_record('5'));
  office.put(control_record('6'));
  office.put(with_totals('7', line::kTeaserWagered, 1000, 10));
  auto run = run_setup(office, "15", "X", {"", "", "", ""});
  EXPECT_FALSE(run.script_ended);
  // Four stops: the summary and three pages. Each accept is two columns past the end of its
  // prompt: "Enter to Continue" has 17 characters and stops at 19, "Display Ended, Hit Enter" has
  // 24 and stops at 26.
  EXPECT_EQ(accepts_of(run.transcript), (std::vector<std::string>{"at 24,19 width 1", "at 24,19 width 1",
                                                                    "at 24,19 width 1", "at 24,26 width 1"}));
  auto summary = rows_at_accept_of(run.transcript, 1);
  EXPECT_EQ(summary[1], row_of({{1, "TALLYBOOK"}, {25, "PROFIT/LOSS"}, {52, "Today's Date:"}, {67, "26/12/21"}}));
  EXPECT_EQ(summary[5], row_of({{1, std::string(41, '-')}, {42, "% of"}, {46, std::string(18, '-')}, {64, "% of"},
                                {68, std::string(13, '-')}}));
  EXPECT_EQ(summary[6], row_of({{20, "WAGERED (Cum)"}, {41, "TOTAL"}, {56, "W/L"}, {63, "WAGERED"}}));
  // Wagered 6,009 in all (sport 7's teasers counted), won/lost -239.
  EXPECT_EQ(summary[8], row_of({{12, "1"}, {26, "5,000"}, {42, "83.2"}, {56, "-250"}, {64, "-5.0"}}));
  EXPECT_EQ(summary[10], row_of({{12, "2"}, {30, "3"}, {43, "0.0"}, {59, "1"}, {64, "33.3"}}))
      << "3 of 6,009 is 0.05 percent: 0.0";
  EXPECT_EQ(summary[12], row_of({{12, "3"}, {30, "3"}, {43, "0.0"}, {59, "2"}, {64, "66.7"}}));
  EXPECT_EQ(summary[14], row_of({{12, "4"}, {30, "3"}, {43, "0.0"}, {58, "-2"}, {63, "-66.7"}}));
  EXPECT_EQ(summary[16], row_of({{12, "5"}, {30, "0"}, {43, "0.0"}, {59, "0"}, {65, "0.0"}}));
  EXPECT_EQ(summary[20], row_of({{12, "7"}, {26, "1,000"}, {42, "16.6"}, {58, "10"}, {65, "1.0"}}))
      << "hockey's teaser totals count in its sport total";
  // The last percentage is worked from the two sums, -239 / 6,009 = -4.0, and is not a sum or
  // average of the rows above.
  EXPECT_EQ(summary[21], row_of({{26, "6,009"}, {41, "100.0"}, {56, "-239"}, {64, "-4.0"}}));
  EXPECT_EQ(summary[23], row_of({{1, "Enter to Continue"}}));

  auto first = rows_at_accept_of(run.transcript, 2);
  EXPECT_EQ(first[1], row_of({{1, "TALLYBOOK"}, {25, "P/L By TYPE"}, {52, "Today's Date:"}, {67, "26/12/21"}}));
  EXPECT_EQ(first[9], row_of({{11, "1"}, {14, "STR"}, {27, "5,000"}, {55, "-250"}, {64, "-5.0"}}));
  EXPECT_EQ(first[10], row_of({{14, "TOT"}, {31, "0"}, {58, "0"}, {65, "0.0"}}));
  // Sport 2's 3 was wagered on totals, so it belongs on the TOT line of its block, with 1 / 3 =
  // 33.3.
  EXPECT_EQ(first[16], row_of({{14, "TOT"}, {31, "3"}, {58, "1"}, {64, "33.3"}}));
  EXPECT_EQ(rows_at_accept_of(run.transcript, 3)[1][24], 'P') << "page 2 carries the PROFIT/LOSS title";
  auto second = rows_at_accept_of(run.transcript, 3);
  EXPECT_EQ(second[11], row_of({{14, "PAR"}, {31, "3"}, {58, "2"}, {64, "66.7"}}));
  EXPECT_EQ(second[18], row_of({{14, "TEA"}, {31, "3"}, {57, "-2"}, {63, "-66.7"}}));
  auto third = rows_at_accept_of(run.transcript, 4);
  EXPECT_EQ(third[14], row_of({{11, "6"}, {14, "STR"}, {31, "0"}, {58, "0"}, {65, "0.0"}}));
  EXPECT_EQ(third[17], "") << "baseball shows no teasers";
  EXPECT_EQ(third[20], row_of({{14, "PAR"}, {31, "0"}, {58, "0"}, {65, "0.0"}}));
  // Sport 7 does hold 1,000 of teaser wagers here, so the blank row shows that the line is left
  // out, not that it had nothing to show. Those wagers still count in the summary.
  EXPECT_EQ(third[21], "") << "nor does hockey";
  EXPECT_EQ(third[23], row_of({{1, "Display Ended, Hit Enter"}}));
}

// A control record whose four wager types each hold `wagered` and `won_lost`.
LineRecord with_every_type(char sport, Amount wagered, Amount won_lost) {
  LineRecord record = control_record(sport);
  // Filling all four types makes the sport's sums four times the arguments: 4 * 999,999,999 =
  // 3,999,999,996, ten digits built from fields of nine.
  for (line::RunTotal kind : {line::kStraightWagered, line::kTotalWagered, line::kParlayWagered, line::kTeaserWagered}) {
    record.set(line::run_totals(kind), wagered);
    record.set(line::run_totals(kind + 1), won_lost);
  }
  return record;
}

TEST(ProfitAndLoss, SumsBeyondNineDigitsShowWholeAndGrowLeft) {
  TestOffice office;
  office.put(with_every_type('1', 999'999'999, -999'999'999));
  office.put(with_every_type('2', 999'999'999, 0));
  office.put(with_every_type('3', 999'999'999, 0));
  // The other sports get control records with nothing wagered, so the grand total comes from the
  // first three alone.
  for (char s = '4'; s <= '7'; ++s) office.put(control_record(s));
  auto run = run_setup(office, "15", "X", {"", "", "", ""});
  auto summary = rows_at_accept_of(run.transcript, 1);
  // Right edges stay put while figures grow left: wagered ends in column 30 and won/lost in 59.
  // "-3,999,999,996" has 14 characters, so it starts at 46, where a 13-character figure starts at
  // 47.
  EXPECT_EQ(summary[8], row_of({{12, "1"}, {18, "3,999,999,996"}, {42, "33.3"}, {46, "-3,999,999,996"}, {62, "-100.0"}}))
      << "a sport's loss of ten digits keeps its minus, one column left of its field";
  EXPECT_EQ(summary[10], row_of({{12, "2"}, {18, "3,999,999,996"}, {42, "33.3"}, {59, "0"}, {65, "0.0"}}));
  EXPECT_EQ(summary[14], row_of({{12, "4"}, {30, "0"}, {43, "0.0"}, {59, "0"}, {65, "0.0"}}));
  // Three sports of 3,999,999,996 make 11,999,999,988. One of them lost its whole amount, so the
  // result is a third of the wagers, -33.3.
  EXPECT_EQ(summary[21], row_of({{17, "11,999,999,988"}, {41, "100.0"}, {46, "-3,999,999,996"}, {63, "-33.3"}}))
      << "the office's eleven-digit wagered total, every digit shown";
}

TEST(ProfitAndLoss, NothingWageredShowsZeroPercentages) {
  TestOffice office;
  open_office(office);
  auto run = run_setup(office, "15", " ", {"", "", "", ""});
  auto summary = rows_at_accept_of(run.transcript, 1);
  // Sports take every second row from row 9, so sport s + 1 is at index 8 + 2 * s.
  for (int s = 0; s < 7; ++s)
    EXPECT_EQ(summary[8 + 2 * s], row_of({{12, std::to_string(s + 1)}, {30, "0"}, {43, "0.0"}, {59, "0"}, {65, "0.0"}}))
        << "sport " << s + 1;
  // The total's share reads 100.0 even with nothing wagered, while its result percentage, which
  // would divide by zero, reads 0.0.
  EXPECT_EQ(summary[21], row_of({{30, "0"}, {41, "100.0"}, {59, "0"}, {65, "0.0"}}));
}

}  // namespace
}  // namespace tb::testing
