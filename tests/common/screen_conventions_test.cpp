/*
 * Checks the shared screen helpers by running them on a scripted terminal and looking at the cells
 * they leave. ScriptedKeys holds that terminal and the typed answers; an accept takes the next
 * answer and is logged with its position and a copy of the rows at that moment. Helpers that only
 * draw are checked on the final screen, while text that a pause clears again is checked through
 * that copy. Screen rows and columns count from 1, but the copied rows are a vector counted from
 * 0.
 */
#include "common/screen/screen_conventions.h"

#include <gtest/gtest.h>

#include "common/screen/field_entry.h"
#include "support/scripted_keys.h"

namespace tb {
namespace {

using testing::row_of;
using testing::ScriptedKeys;

// A screen left full by whatever ran before.
void fill(Terminal& terminal) {
  // Both the # and the alert emphasis matter: a helper that blanks the text but leaves the old
  // emphasis behind is caught too.
  for (int row = 1; row <= kRows; ++row) terminal.put(row, 1, std::string(kColumns, '#'), Emphasis::kAlert);
}

const std::string kRule(80, '-');

TEST(ScreenConventions, TitleLineClearsTheScreenAndDrawsRowsTwoSixAndTwentyThree) {
  ScriptedKeys keys({});
  fill(keys.terminal);
  title_line(keys.terminal, "ENTER FINAL SCORES", "Schedule Date", "26/12/22");
  const Screen& screen = keys.terminal.screen();
  // Every row was full beforehand, so the rows expected to be empty prove the clearing. With no
  // column passed for it, the date stands at 67.
  for (int row = 1; row <= kRows; ++row) {
    std::string expected = row == 2 ? row_of({{1, "TALLYBOOK"}, {24, "ENTER FINAL SCORES"}, {52, "Schedule Date"},
                                              {67, "26/12/22"}})
                           : row == 6 || row == 23 ? kRule
                                                   : "";
    EXPECT_EQ(screen.row_text(row), expected) << "row " << row;
  }
  EXPECT_EQ(screen.cell(2, 24).emphasis, Emphasis::kBright) << "the title is bright";
  EXPECT_EQ(screen.cell(2, 52).emphasis, Emphasis::kBright) << "so is the caption";
  EXPECT_EQ(screen.cell(2, 50).emphasis, Emphasis::kNormal) << "the cell before the caption was cleared";
}

TEST(ScreenConventions, TitleIsATwentyThreeCharacterFieldAndTodaysDateStandsAtSixtyFive) {
  ScriptedKeys keys({});
  // The title has columns 24 to 46, so 23 characters fit and FIELD is cut off. The last argument
  // moves the date from its usual 67 to 65.
  title_line(keys.terminal, "A TITLE LONGER THAN ITS FIELD", "TODAYS DATE", "26/12/22", 65);
  EXPECT_EQ(keys.terminal.screen().row_text(2), row_of({{1, "TALLYBOOK"},
                                                        {24, "A TITLE LONGER THAN ITS"},
                                                        {52, "TODAYS DATE"},
                                                        {65, "26/12/22"}}));
}

struct SportCase {
  char sport;
  int col;
  const char* shown;
  const char* printed;
};

TEST(ScreenConventions, SportLineHighlightsTheSportOverItsOwnName) {
  const SportCase cases[] = {
      {'1', 3, "NBA", "NBA"},
      {'2', 10, "NCAA HOOPS", "NCAA HOOPS"},
      {'3', 25, "NFL", "NFL"},
      {'4', 32, "NCAA FOOTBALL", "NCAA FBALL"},  // shortened on the printed schedule
      {'5', 49, "WFL", "CFL"},                   // shown as WFL, printed as CFL
      {'6', 57, "BASEBALL", "BASEBALL"},
      {'7', 69, "HOCKEY", "HOCKEY"},
  };
  const std::string line = row_of({{1, "  NBA    NCAA HOOPS"}, {25, "NFL    NCAA FOOTBALL"}, {49, "WFL     BASEBALL"},
                                   {69, "HOCKEY"}});
  for (const auto& c : cases) {
    ScriptedKeys keys({});
    sport_line(keys.terminal, Sport(c.sport));
    const Screen& screen = keys.terminal.screen();
    EXPECT_EQ(screen.row_text(4), line) << "the names stand where they stood";
    int end = c.col + int(std::string_view(c.shown).size());
    // Goes over the whole row, so brightness that spills into a gap or stops short is caught. end
    // is one past the name: NCAA FOOTBALL has 13 characters from column 32, so 32 to 44 are bright
    // and 45 is not.
    for (int col = 1; col <= kColumns; ++col)
      EXPECT_EQ(screen.cell(4, col).emphasis, col >= c.col && col < end ? Emphasis::kBright : Emphasis::kNormal)
          << "sport " << c.sport << " column " << col;
    EXPECT_EQ(screen.text_at(4, c.col, end - c.col), c.shown);
    EXPECT_EQ(Sport(c.sport).name(), c.shown);
    EXPECT_EQ(Sport(c.sport).printed_name(), c.printed);
  }
  EXPECT_EQ(Sport('8').name(), "") << "no sport 8";
  EXPECT_EQ(Sport('0').printed_name(), "");
}

TEST(ScreenConventions, MessageLineIsClearedBeforeAMessage) {
  ScriptedKeys keys({});
  fill(keys.terminal);
  show_message(keys.terminal, "Invalid Account Number");
  const Screen& screen = keys.terminal.screen();
  EXPECT_EQ(screen.row_text(24), "Invalid Account Number");
  EXPECT_EQ(screen.cell(24, 1).emphasis, Emphasis::kAlert);
  // The message has 22 characters, so column 23 is the first one past it and must have lost the
  // alert that fill() put there.
  EXPECT_EQ(screen.cell(24, 23).emphasis, Emphasis::kNormal);
  EXPECT_EQ(screen.row_text(23), std::string(80, '#')) << "only row 24 is touched";
  clear_message(keys.terminal);
  EXPECT_EQ(screen.row_text(24), "");
}

struct PauseCase {
  std::function<void(Terminal&)> pause;
  const char* accept;
  const char* row24_while_waiting;
  const char* comment;
};

TEST(ScreenConventions, PausesAcceptOneCharacterAfterTheTextAndClearRowTwentyFour) {
  // One blank is left between the text and the answer. Enter to Continue has 17 characters: from
  // column 1 it ends at 17 and is answered at 19, from column 19 it ends at 35 and is answered at
  // 37. wait_for_answer() uses the column it is given, here 30 after a text that ends at 27.
  const PauseCase cases[] = {
      {[](Terminal& t) { enter_to_continue(t); }, "at 24,19 width 1", "Enter to Continue",
       "Enter to Continue at column 1, answered at 19"},
      {[](Terminal& t) {
         show_message(t, "Display Ended ... ");
         enter_to_continue(t, 19);
       },
       "at 24,37 width 1", "Display Ended ... Enter to Continue", "after a message: that message stays"},
      {[](Terminal& t) { acknowledge(t, "Invalid Account Number ... Re-Enter"); }, "at 24,37 width 1",
       "Invalid Account Number ... Re-Enter", "Re-Enter acknowledged after the text"},
      {[](Terminal& t) {
         show_message(t, "Invalid Team #");
         t.put(24, 16, "... Re-Enter", Emphasis::kBright);
         wait_for_answer(t, 30);
       },
       "at 24,30 width 1", "Invalid Team # ... Re-Enter", "a message in pieces, answered where the program says"},
  };
  for (const auto& c : cases) {
    ScriptedKeys keys({"whatever"});
    // Old text on row 24 must be gone while the pause waits, yet enter_to_continue(t, 19) has to
    // keep the message standing before its own column.
    keys.terminal.put(24, 1, std::string(80, '#'));
    c.pause(keys.terminal);
    EXPECT_EQ(keys.accepts(), std::vector<std::string>{c.accept}) << c.comment;
    EXPECT_EQ(keys.rows_at_accept(1)[23], c.row24_while_waiting) << c.comment;
    EXPECT_EQ(keys.terminal.screen().row_text(24), "") << c.comment << ": cleared after the answer";
  }
}

TEST(ScreenConventions, EnterToContinueIsBright) {
  // The transcript keeps text only: look at the emphasis on a terminal stopped at the accept.
  ScriptedKeys stopped({});
  // With no answer in the script the accept throws ScriptEnded, which skips the clearing that
  // normally follows and leaves the text on row 24. Column 17, checked below, is its last
  // character.
  try {
    enter_to_continue(stopped.terminal);
  } catch (const ScriptEnded&) {
  }
  EXPECT_EQ(stopped.terminal.screen().cell(24, 1).emphasis, Emphasis::kBright);
  EXPECT_EQ(stopped.terminal.screen().cell(24, 17).emphasis, Emphasis::kBright);
}

struct AnswerCase {
  std::vector<std::string> typed;
  char shown;
  YesNoCase taken;
  char answer;
  int accepts;
  const char* comment;
};

TEST(ScreenConventions, YesNoAskedUntilAnAnswerIsTaken) {
  // The answer comes back in upper case even when n or y was typed. An empty entry stands for the
  // character shown: with N it answers N, with a blank it is refused, so x, Enter, y takes three
  // accepts. Under kUpperOnly the small letters are refused as well.
  const AnswerCase cases[] = {
      {{"Y"}, ' ', YesNoCase::kEither, 'Y', 1, "Y"},
      {{"n"}, ' ', YesNoCase::kEither, 'N', 1, "lower case taken"},
      {{"x", "", "y"}, ' ', YesNoCase::kEither, 'Y', 3, "anything else asks again"},
      {{""}, 'N', YesNoCase::kEither, 'N', 1, "Enter alone keeps the answer shown"},
      {{"y", "n", "N"}, ' ', YesNoCase::kUpperOnly, 'N', 3, "upper case only"},
  };
  for (const auto& c : cases) {
    ScriptedKeys keys(c.typed);
    EXPECT_EQ(ask_yes_no(keys.terminal, 24, 49, c.shown, c.taken), c.answer) << c.comment;
    EXPECT_EQ(int(keys.accepts().size()), c.accepts) << c.comment;
  }
}

TEST(ScreenConventions, StartMarkerIsTwoFFBytesAndTheTagAtTheTopLeft) {
  ScriptedKeys keys({});
  fill(keys.terminal);
  start_marker(keys.terminal, "BETWATCH/");
  const Screen& screen = keys.terminal.screen();
  EXPECT_EQ(screen.cell(1, 1).ch, 0xFF);
  EXPECT_EQ(screen.cell(1, 2).ch, 0xFF);
  EXPECT_EQ(screen.text_at(1, 3, 9), "BETWATCH/");
  EXPECT_EQ(screen.row_text(1), "  BETWATCH/") << "a 0xFF cell shows as a blank";
  for (int row = 2; row <= kRows; ++row) EXPECT_EQ(screen.row_text(row), "") << "the screen was cleared";
  EXPECT_EQ(screen.cursor_row(), 1);
  EXPECT_EQ(screen.cursor_col(), 12) << "the teletype leaves the cursor after the tag";
}

// A byte the terminal cannot show (a team name brought in with a control byte, say) stands
// as a blank in the transcript as on the operator's screen, so every row stays one line.
TEST(ScreenConventions, BytesOutsidePrintableAsciiShowAsBlanksInTheTranscript) {
  struct Case {
    // A std::string, because the text with a zero byte needs its length of 3 given; a const char*
    // would end at that byte and lose the B.
    std::string text;
    const char* row;
    const char* comment;
  } const cases[] = {
      {"CUBS\nSOX", "CUBS SOX", "a newline would split the row in two"},
      {std::string("A\0B", 3), "A B", "a zero byte"},
      {"A\rB\x7F", "A B", "a carriage return, and DEL at the end trimmed with the blanks"},
      {"\xE9T\xC3\xA9", " T", "high bytes"},
      {"\xFF\xFFWAGERS/", "  WAGERS/", "the start marker"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.comment);
    ScriptedKeys keys({""});
    keys.terminal.put(5, 1, c.text);
    accept_answer(keys.terminal, 24, 1);
    EXPECT_EQ(keys.terminal.screen().row_text(5), c.row) << c.comment;
    std::vector<std::string> rows = keys.rows_at_accept(1);
    // Stops the test before the rows are indexed. A newline left in the text would split row 5 in
    // two, giving one row too many and moving the rows after it.
    ASSERT_EQ(rows.size(), std::size_t(kRows)) << c.comment;
    EXPECT_EQ(rows[4], c.row) << c.comment;
    EXPECT_EQ(rows[5], "") << c.comment << ": the next row is the next line";
  }
}

}  // namespace
}  // namespace tb
