// The imbalance amounts, the collect-on-ties flags and the baseball line: each change
// lands in the chosen sport's record only, in the bytes of what was typed.
#include <gtest/gtest.h>

#include "setup/setup_office.h"
#include "support/journal_rows.h"

namespace tb::testing {
namespace {

// Two sports are changed in one visit and the table is opened a second time, so the amounts are
// seen both as just written and as read again from the file.
TEST(ImbalanceAmounts, TypedWithOrWithoutTheCommaShownEditedOnceWritten) {
  TestOffice office;
  open_office(office);
  // The records come in sport order, sport 1 at index 0, so sport 3 is index 2 and sport 6 index
  // 5.
  const auto before = all_controls(office);
  setup::SetupState state;
  // 5 opens the table and 0 and 8 are refused. 3 takes 1,500 and 1500, with and without the comma,
  // and 6 takes 25 and 999999, the largest amount six digits hold. The later 5 opens the table
  // again.
  auto run = run_setup(office, "14", " ", {"5", "0", "8", "3", "1,500", "1500", "6", "25", "999999", "9", "5", "9", "9"},
                       &state);
  EXPECT_FALSE(run.script_ended);
  const std::vector<std::string> accepts = {
      "at 18,27 width 1", "at 24,14 width 1", "at 24,14 width 1", "at 24,14 width 1", "at 22,32 width 6",
      "at 22,42 width 6", "at 24,14 width 1", "at 22,32 width 6", "at 22,42 width 6", "at 24,14 width 1",
      "at 18,27 width 1", "at 24,14 width 1", "at 18,27 width 1"};
  EXPECT_EQ(accepts_of(run.transcript), accepts) << "0 and 8 ask again; baseball (6) is taken";
  auto first = rows_at_accept_of(run.transcript, 2);
  EXPECT_EQ(first[7], row_of({{29, "SET IMBALANCE AMOUNT"}}));
  EXPECT_EQ(first[9], row_of({{31, "STRAIGHT"}, {41, "TOTALS"}}));
  EXPECT_EQ(first[14], row_of({{26, "3."}, {36, "0"}, {46, "0"}})) << "zero: six spaces and 0";
  EXPECT_EQ(rows_at_accept_of(run.transcript, 5)[21], row_of({{32, "000000"}, {42, "000000"}}))
      << "both amounts are filled with zero before the first is typed";
  EXPECT_EQ(rows_at_accept_of(run.transcript, 6)[14], row_of({{26, "3."}, {36, "0"}, {46, "0"}}))
      << "nothing stands as written while the total is still being typed";
  EXPECT_EQ(rows_at_accept_of(run.transcript, 7)[14], row_of({{26, "3."}, {32, "1,500"}, {42, "1,500"}}))
      << "written: both amounts in the table's form at once, \"1500\" with its comma";
  auto again = rows_at_accept_of(run.transcript, 12);
  EXPECT_EQ(again[14], row_of({{26, "3."}, {32, "1,500"}, {42, "1,500"}}));
  EXPECT_EQ(again[18], row_of({{26, "6."}, {35, "25"}, {40, "999,999"}}));
  auto after = all_controls(office);
  // Two amounts of six digits stand side by side from offset 115, straight first and totals
  // second.
  EXPECT_EQ(after[2], with_bytes(before[2], 115, "001500001500"));
  EXPECT_EQ(after[5], with_bytes(before[5], 115, "000025999999"));
  for (int i : {0, 1, 3, 4, 6}) EXPECT_EQ(after[i], before[i]) << "sport " << i + 1 << " untouched";
  // Both amounts of a sport go into a single journal row, each as old value, > and new value.
  const std::vector<JournalChange> journaled{
      {"setup", "limits", "LINEFILE", "3000000000", "straight_imbalance=000000>001500 total_imbalance=000000>001500"},
      {"setup", "limits", "LINEFILE", "6000000000", "straight_imbalance=000000>000025 total_imbalance=000000>999999"},
  };
  EXPECT_EQ(journal_changes(office.office()), journaled) << "one row a unit, of the fields it changed";
}

// Another terminal's import replaced the office's records while the amounts were typed: the
// NFL record is gone, nothing is written, and the row keeps what the file held.
TEST(ImbalanceAmounts, AnAmountNotWrittenIsNotShownAsWritten) {
  TestOffice office;
  open_office(office);
  // Runs the function through office.run and not run_setup, because the test needs a callback at
  // each accept to change the file in the middle of the entry.
  auto run = office.run(
      [&](Platform& p) {
        setup::SetupState state;
        setup::setup(p, state, "14", std::string(kSetupDate), " ");
      },
      {"5", "3", "1500", "2000", "", "9", "9"},
      [&](int accept) {
        // The accepts are the menu, the sport, the straight amount and then the total, so the
        // record disappears while the second amount is being entered.
        if (accept != 4) return;
        LineFile lines(office.office());
        // The assertion returns from the lambda when it fails, which is possible because the
        // lambda returns nothing.
        ASSERT_TRUE(lines.erase(control_key(Sport('3'))).is_ok());
      });
  EXPECT_FALSE(run.script_ended);
  // Accept 5 is the one that follows the refusal, answered by the empty entry in the script.
  auto refused = rows_at_accept_of(run.transcript, 5);
  EXPECT_EQ(refused[23], "Control Record 3000000000 Missing - Restore It With tallybook import LINEFILE");
  EXPECT_EQ(refused[14], row_of({{26, "3."}, {36, "0"}, {46, "0"}})) << "the amounts read at the start";
  // Back at the sport prompt the row still shows zeros, so the typed 1500 and 2000 have left no
  // trace on the screen.
  EXPECT_EQ(rows_at_accept_of(run.transcript, 6)[14], row_of({{26, "3."}, {36, "0"}, {46, "0"}}));
}

// Only a capital letter is taken for the flag, and 9 at the sport prompt asks again; leaving takes
// a 9 at the prompt before it, at 24,20.
TEST(CollectOnTies, CapitalLettersOnlyOneFlagOfOneRecord) {
  TestOffice office;
  open_office(office);
  const auto before = all_controls(office);
  // After the 6 from the menu, 2 is refused and 1 continues. 8, 9 and 0 are refused as sports and
  // 1 taken; 5 is refused as a type and 3, the parlay, taken. c, n and x are refused before C.
  auto run = run_setup(office, "14", " ",
                       {"6", "2", "1", "8", "9", "0", "1", "5", "3", "c", "n", "x", "C", "9", "9"});
  EXPECT_FALSE(run.script_ended);
  const std::vector<std::string> accepts = {
      "at 18,27 width 1", "at 24,20 width 1", "at 24,20 width 1", "at 24,8 width 1",  "at 24,8 width 1",
      "at 24,8 width 1",  "at 24,8 width 1",  "at 24,7 width 1",  "at 24,7 width 1",  "at 24,45 width 1",
      "at 24,45 width 1", "at 24,45 width 1", "at 24,45 width 1", "at 24,20 width 1", "at 18,27 width 1"};
  EXPECT_EQ(accepts_of(run.transcript), accepts)
      << "2 asks again; 8, 9 and 0 ask for the sport again; 5 is no type; c, n and x are refused";
  auto table = rows_at_accept_of(run.transcript, 2);
  EXPECT_EQ(table[7], row_of({{26, " COLLECT ON TIES"}}));
  EXPECT_EQ(table[9], row_of({{25, "STR"}, {31, "TOT"}, {37, "PAR"}, {43, "TEA"}}));
  EXPECT_EQ(table[11], row_of({{19, "1."}, {26, "N"}, {32, "N"}, {38, "N"}, {44, "N"}}));
  EXPECT_EQ(table[23], row_of({{1, "1=Continue, 9=Exit"}, {20, "0"}}));
  EXPECT_EQ(rows_at_accept_of(run.transcript, 8)[23], row_of({{1, "Type:"}, {7, "0"}, {10, "(1=Str 2=Tot 3=Par 4=Tea)"}}));
  EXPECT_EQ(rows_at_accept_of(run.transcript, 10)[23],
            row_of({{1, "Collect/No Collect:"}, {21, "C=Collect on Ties, N=No"}, {45, " "}}));
  // C is typed but the flag is stored and shown as Y, in the PAR column of sport 1.
  EXPECT_EQ(rows_at_accept_of(run.transcript, 14)[11], row_of({{19, "1."}, {26, "N"}, {32, "N"}, {38, "Y"}, {44, "N"}}))
      << "the table is read again from the file";
  auto after = all_controls(office);
  // The four flags are one byte each, in the order of the table's columns, from offset 200. Parlay
  // is the third, so 202.
  EXPECT_EQ(after[0], with_bytes(before[0], 202, "Y"));
  for (int i = 1; i < 7; ++i) EXPECT_EQ(after[i], before[i]) << "sport " << i + 1;
  // The journal gives the four flags as one field, so the change reads NNNN to NNYN.
  EXPECT_EQ(journal_changes(office.office()),
            (std::vector<JournalChange>{{"setup", "ties", "LINEFILE", "1000000000", "collect_on_ties=NNNN>NNYN"}}));
}

// The second visit makes no change: it is there to show the stored line on the form, and leaves
// with 9.
TEST(BaseballOptions, LineChangedThenBackToTheMenu) {
  TestOffice office;
  open_office(office);
  const std::string before(office.line("6000000000").bytes());
  // 4 is refused among the options and 5 among the lines. 2 picks 15 cents, which ends the
  // function at once, so the script needs another 7 and 1 to see the form again.
  auto run = run_setup(office, "14", " ", {"7", "4", "1", "5", "2", "7", "1", "9", "9"});
  EXPECT_FALSE(run.script_ended);
  const std::vector<std::string> accepts = {
      "at 18,27 width 1", "at 11,24 width 1", "at 11,24 width 1", "at 21,24 width 1", "at 21,24 width 1",
      "at 18,27 width 1", "at 11,24 width 1", "at 21,24 width 1", "at 18,27 width 1"};
  EXPECT_EQ(accepts_of(run.transcript), accepts) << "a line chosen goes back to the menu, not to the options";
  auto line_form = rows_at_accept_of(run.transcript, 4);
  EXPECT_EQ(line_form[5], row_of({{1, std::string(23, '-')}, {24, "BASEBALL OPTIONS"}, {40, std::string(41, '-')}}));
  EXPECT_EQ(line_form[13], row_of({{24, "Line is:"}, {33, "10"}, {36, "Cents"}}));
  EXPECT_EQ(rows_at_accept_of(run.transcript, 8)[13], row_of({{24, "Line is:"}, {33, "15"}, {36, "Cents"}}))
      << "the next visit shows the line stored";
  // The line is two digits at offset 13, the place where the other sports' records keep the TK of
  // their straight odds. Code that writes a straight pair to the baseball record would overwrite
  // it.
  EXPECT_EQ(office.line("6000000000").bytes(), with_bytes(before, 13, "15"));
  EXPECT_EQ(journal_changes(office.office()),
            (std::vector<JournalChange>{{"setup", "options", "LINEFILE", "6000000000", "baseball_line=10>15"}}));
}

// Each function reads the control records before its first prompt, so one missing sport stops it
// with the message whatever sport was wanted.
TEST(ControlRecords, AMissingRecordIsNamedAndNeverWritten) {
  TestOffice office;
  // Every sport but 3 has its record.
  for (char s : {'1', '2', '4', '5', '6', '7'}) office.put(control_record(s));
  // The empty entry answers the message and the function goes back to the menu, where 9 leaves.
  auto run = run_setup(office, "14", " ", {"1", "", "9"});
  EXPECT_FALSE(run.script_ended);
  EXPECT_EQ(rows_at_accept_of(run.transcript, 2)[23],
            "Control Record 3000000000 Missing - Restore It With tallybook import LINEFILE");
  // The same office again: the record is still missing, and the ties table names it in the same
  // words.
  auto ties = run_setup(office, "14", " ", {"6", "", "9"});
  EXPECT_EQ(rows_at_accept_of(ties.transcript, 2)[23],
            "Control Record 3000000000 Missing - Restore It With tallybook import LINEFILE");
  // This function is reached without the menu, so the message is at the first accept and one entry
  // ends the run.
  auto profit = run_setup(office, "15", "X", {""});
  EXPECT_FALSE(profit.script_ended);
  EXPECT_EQ(rows_at_accept_of(profit.transcript, 1)[23],
            "Control Record 3000000000 Missing - Restore It With tallybook import LINEFILE");
}

}  // namespace
}  // namespace tb::testing
