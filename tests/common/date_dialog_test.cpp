/*
 * Feeds typed answers to schedule_date_dialog and checks the date it returns, where each accept
 * stood and what the screen showed meanwhile. ScriptedKeys supplies the terminal, hands over the
 * strings in order and keeps the rows as they were at each accept. A table covers the answers and
 * date checks of all four variants; the other tests cover texts, positions and the handling of row
 * 19. Accepts are counted from 1, but the rows kept for them from 0, so index 9 is screen row 10.
 */
#include "common/screen/date_dialog.h"

#include <gtest/gtest.h>

#include "support/scripted_keys.h"

namespace tb {
namespace {

using testing::row_of;
using testing::ScriptedKeys;

// The date handed to every dialog here: the result when the same date is kept, and what the date
// field shows before anything is typed.
constexpr const char* kPassed = "261222";

// One run of the dialog. Each typed string answers one accept, so typed and accepts have the same
// length, and a refused entry shows as the same position twice in a row.
struct DialogCase {
  DateDialog variant;
  std::vector<std::string> typed;
  const char* chosen;
  std::vector<std::string> accepts;  // where each accept stood, in order
  const char* comment;
};

// Ledger and wagers differ in the answer column, 23 against 28, but share the date field. Review
// uses both wagers positions; setup uses the wagers answer position with its own date column, 19.
const std::string kLedgerAnswer = "at 10,23 width 1", kLedgerDate = "at 12,17 width 6";
const std::string kWagersAnswer = "at 10,28 width 1", kWagersDate = "at 12,17 width 6";
const std::string kSetupDate = "at 12,19 width 6";

// For example, N, 260001, 260101 gives three accepts: N leads to the date field, month 00 is
// refused and the same field is asked again, then 260101 is returned. The short entry 1225 becomes
// 001225, which passes as year 00, month 12, day 25. Enter alone depends on the field: ledger and
// wagers ask the question again, review takes the Y it shows, and the ledger date field keeps its
// date.
TEST(DateDialog, AnswersAndDateChecksOfEveryVariant) {
  const DialogCase cases[] = {
      {DateDialog::kLedger, {"Y"}, kPassed, {kLedgerAnswer}, "Y keeps the passed date"},
      {DateDialog::kLedger, {"y"}, kPassed, {kLedgerAnswer}, "so does y"},
      {DateDialog::kLedger, {"N", "270315"}, "270315", {kLedgerAnswer, kLedgerDate}, "N takes a typed date"},
      {DateDialog::kLedger, {"n", "270315"}, "270315", {kLedgerAnswer, kLedgerDate}, "so does n"},
      {DateDialog::kLedger, {"x", "Y"}, kPassed, {kLedgerAnswer, kLedgerAnswer}, "x shows the dialog again"},
      {DateDialog::kLedger, {"", "Y"}, kPassed, {kLedgerAnswer, kLedgerAnswer}, "Enter alone is no answer"},
      {DateDialog::kLedger, {"N", "910101"}, "910101", {kLedgerAnswer, kLedgerDate}, "year 91"},
      {DateDialog::kLedger, {"N", "000101"}, "000101", {kLedgerAnswer, kLedgerDate}, "year 00 is taken"},
      {DateDialog::kLedger, {"N", "900101"}, "900101", {kLedgerAnswer, kLedgerDate}, "so is year 90"},
      {DateDialog::kLedger, {"N", "260001", "260101"}, "260101",
       {kLedgerAnswer, kLedgerDate, kLedgerDate}, "month 00 is refused"},
      {DateDialog::kLedger, {"N", "261301", "261201"}, "261201",
       {kLedgerAnswer, kLedgerDate, kLedgerDate}, "month 13 is refused"},
      {DateDialog::kLedger, {"N", "261200", "261201"}, "261201",
       {kLedgerAnswer, kLedgerDate, kLedgerDate}, "day 00 is refused"},
      {DateDialog::kLedger, {"N", "261232", "261231"}, "261231",
       {kLedgerAnswer, kLedgerDate, kLedgerDate}, "day 32 is refused, 31 taken"},
      {DateDialog::kLedger, {"N", "260231"}, "260231", {kLedgerAnswer, kLedgerDate},
       "day 31 of month 02: no month-length check"},
      {DateDialog::kLedger, {"N", "1225"}, "001225", {kLedgerAnswer, kLedgerDate},
       "digits right-justified with leading zeros"},
      {DateDialog::kLedger, {"N", ""}, kPassed, {kLedgerAnswer, kLedgerDate},
       "Enter alone keeps the date shown in the field"},
      {DateDialog::kWagers, {"Y"}, kPassed, {kWagersAnswer}, "wagers asks at (10,28)"},
      {DateDialog::kWagers, {"", "N", "910101"}, "910101", {kWagersAnswer, kWagersAnswer, kWagersDate},
       "wagers: Enter alone asks again; year 91 is taken"},
      {DateDialog::kWagers, {"N", "001301", "000101"}, "000101", {kWagersAnswer, kWagersDate, kWagersDate},
       "wagers: year 00 taken, month 13 refused"},
      {DateDialog::kWagers, {"N", "260231"}, "260231", {kWagersAnswer, kWagersDate}, "wagers: 02/31 taken"},
      {DateDialog::kReview, {""}, kPassed, {kWagersAnswer}, "review: the Y shown first stands on Enter"},
      {DateDialog::kReview, {"x", "n", "261200", "991231"}, "991231",
       {kWagersAnswer, kWagersAnswer, kWagersDate, kWagersDate}, "review: x asks again; day 00 refused"},
      {DateDialog::kSetup, {"N", "ABCDEF"}, "ABCDEF", {kWagersAnswer, kSetupDate}, "setup takes any six characters"},
      {DateDialog::kSetup, {"N", "261399"}, "261399", {kWagersAnswer, kSetupDate}, "setup checks nothing"},
      {DateDialog::kSetup, {"X", "y"}, kPassed, {kWagersAnswer, kWagersAnswer}, "setup: X asks again"},
  };
  for (const auto& c : cases) {
    // Each case gets its own terminal, so the accepts compared below belong to this run alone.
    ScriptedKeys keys(c.typed);
    EXPECT_EQ(schedule_date_dialog(keys.terminal, c.variant, kPassed), c.chosen) << c.comment;
    // Comparing the whole list catches an accept too many or in the wrong place even when the
    // returned date is right.
    EXPECT_EQ(keys.accepts(), c.accepts) << c.comment;
  }
}

TEST(DateDialog, LedgerTextsAndPositions) {
  // Month 13 is refused, which gives three accepts: the question, the date, and the date again
  // with the error texts on the screen.
  ScriptedKeys keys({"N", "261301", "261201"});
  schedule_date_dialog(keys.terminal, DateDialog::kLedger, kPassed);
  auto asked = keys.rows_at_accept(1);
  EXPECT_EQ(asked[6], row_of({{10, "Enter Date Of Schedule"}}));
  // The question fills columns 10 to 28 with a gap of five blanks at 21 to 25; the answer field at
  // column 23 lies in the middle of that gap.
  EXPECT_EQ(asked[9], row_of({{10, "Same Date ?     Y/N"}, {30, " Y Date is: "}, {42, kPassed}}));
  EXPECT_EQ(asked[11], "") << "the date field is not shown before N";
  EXPECT_EQ(asked[12], row_of({{10, "FORMAT YYMMDD"}}));
  EXPECT_EQ(asked[13], "") << "no invalid-date texts yet";

  auto date_asked = keys.rows_at_accept(2);
  // The N typed at column 23 stays on the row, inside the gap of the question text.
  EXPECT_EQ(date_asked[9], row_of({{10, "Same Date ?     Y/N"}, {23, "N"}, {30, " Y Date is: "}, {42, kPassed}}));
  EXPECT_EQ(date_asked[11], row_of({{17, kPassed}})) << "the date field shows the date, typed over";

  // Taken when the date is asked for the second time, so it shows both the refused entry and the
  // error texts.
  auto refused = keys.rows_at_accept(3);
  EXPECT_EQ(refused[6], row_of({{10, "Enter Date Of Schedule"}})) << "the dialog texts stay";
  EXPECT_EQ(refused[11], row_of({{17, "261301"}})) << "asked again at the same position";
  EXPECT_EQ(refused[13], row_of({{10, "File Date"}, {20, "Invalid"}}));
  EXPECT_EQ(refused[15], row_of({{10, "YY Must Exceed 90"}}));
  EXPECT_EQ(refused[16], row_of({{10, "MM Must Be Between 01-12"}}));
  EXPECT_EQ(refused[17], row_of({{10, "DD Must Be Between 01-31"}}));
  // This is the screen after the dialog has returned, so the alert texts must still stand once a
  // valid date was taken.
  const Screen& screen = keys.terminal.screen();
  EXPECT_EQ(screen.cell(14, 10).emphasis, Emphasis::kAlert);
  EXPECT_EQ(screen.cell(14, 20).emphasis, Emphasis::kAlert);
}

TEST(DateDialog, WagersAndReviewTextsAndPositions) {
  // Day 32 is refused, so the third accept is the second request for the date.
  ScriptedKeys keys({"N", "261232", "261231"});
  schedule_date_dialog(keys.terminal, DateDialog::kReview, kPassed);
  auto asked = keys.rows_at_accept(1);
  EXPECT_EQ(asked[7], row_of({{10, "Enter Date Of Schedule"}}));
  // The question ends at column 25 here, so the answer at 28 stands after it and not within it as
  // in ledger; the passed date starts at 41, one column further left.
  EXPECT_EQ(asked[9], row_of({{10, "Same Date ?  Y/N"}, {28, "Y"}, {30, " Y Date Is "}, {41, kPassed}}))
      << "review shows Y in the answer field first";
  EXPECT_EQ(asked[12], row_of({{10, "Format YYMMDD"}}));
  auto refused = keys.rows_at_accept(3);
  // All four texts share row 19, with single blank columns at 25, 45 and 63 between them.
  EXPECT_EQ(refused[18], row_of({{13, "Date Invalid"},
                                 {26, "(YY Must Exceed 91,"},
                                 {46, "MM Must be 01-12,"},
                                 {64, "DD Must be 01-31"}}));
  // Only the first text is an alert; the rules after it are in normal emphasis.
  EXPECT_EQ(keys.terminal.screen().cell(19, 13).emphasis, Emphasis::kAlert);
  EXPECT_EQ(keys.terminal.screen().cell(19, 26).emphasis, Emphasis::kNormal);
}

// Row 19 holds something of the program's own before the dialog (wagers' form).
const std::string kOwnRow19 = std::string(80, '#');

// Both variants write the same error texts on row 19 but treat the rest of the row differently, so
// the row is filled beforehand and read twice: while the refused date is asked again, and after
// the dialog has returned.
TEST(DateDialog, RowNineteenIsClearedByReviewBeforeTheTextsAndByWagersAfterAValidDate) {
  struct Case {
    DateDialog variant;
    // These point into the strings built below, which must therefore outlive the table.
    const char* row19_when_refused;
    const char* row19_at_end;
    const char* comment;
  };
  const std::vector<std::pair<int, std::string>> texts = {
      {13, "Date Invalid"}, {26, "(YY Must Exceed 91,"}, {46, "MM Must be 01-12,"}, {64, "DD Must be 01-31"}};
  const std::string refused_texts = row_of(texts);
  std::string over_own = kOwnRow19;
  // Screen columns count from 1 and string positions from 0, hence col - 1. Each text replaces as
  // many characters as it has, so the row stays 80 long and keeps its # signs in the gaps at
  // columns 25, 45 and 63.
  for (const auto& [col, text] : texts) over_own.replace(col - 1, text.size(), text);
  const Case cases[] = {
      {DateDialog::kWagers, over_own.c_str(), "", "wagers writes over the row, clears it after a valid date"},
      {DateDialog::kReview, refused_texts.c_str(), refused_texts.c_str(),
       "review clears the row first and leaves the texts"},
  };
  for (const auto& c : cases) {
    ScriptedKeys keys({"N", "261300", "261201"});
    // Must come before the dialog: on an empty row, clearing first and writing over would look the
    // same.
    keys.terminal.put(19, 1, kOwnRow19);
    schedule_date_dialog(keys.terminal, c.variant, kPassed);
    EXPECT_EQ(keys.rows_at_accept(3)[18], c.row19_when_refused) << c.comment;
    EXPECT_EQ(keys.terminal.screen().row_text(19), c.row19_at_end) << c.comment;
  }
}

// Setup takes the text as typed: 12 comes back with four blanks after it, where the ledger field
// would put zeros in front. Its heading stands on row 8, one below ledger's, and its date field
// starts at column 19.
TEST(DateDialog, SetupTextsAndPositions) {
  ScriptedKeys keys({"N", "12"});
  EXPECT_EQ(schedule_date_dialog(keys.terminal, DateDialog::kSetup, kPassed), "12    ")
      << "what is typed, padded to six characters";
  auto asked = keys.rows_at_accept(1);
  EXPECT_EQ(asked[7], row_of({{10, "Enter Date of Schedule"}}));
  EXPECT_EQ(asked[9], row_of({{10, "Same Date ?  Y/N"}, {30, " Y Date Is "}, {41, kPassed}}));
  EXPECT_EQ(asked[12], row_of({{10, " (Format YYMMDD)"}}));
  EXPECT_EQ(keys.rows_at_accept(2)[11], row_of({{19, kPassed}}));
}

}  // namespace
}  // namespace tb
