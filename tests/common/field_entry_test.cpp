/*
 * Runs scripted keystrokes through the field functions and checks the text or value that results
 * and what the screen shows. A ScriptedKeys holds one string for each accept, used up in order, so
 * the accept calls of a test must follow the order of its script. Screen rows and columns count
 * from 1, and so do the accepts in rows_at_accept, but the rows it gives are indexed from 0:
 * screen row 9 is element 8.
 */
#include "common/screen/field_entry.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "support/scripted_keys.h"

namespace tb {
namespace {

using testing::ScriptedKeys;

struct TypedCase {
  Field field;
  const char* keys;
  // The characters the field let through, neither justified nor padded: 7 in a width of 3 stays a
  // single character.
  const char* kept;
  const char* comment;
};

TEST(FieldEntry, FieldKeepsOnlyTheKeysItsKindTakesUpToItsWidth) {
  // The third value of each Field is its width. 3.55 would fit in 5, so it is the one-digit rule
  // that drops the last 5; in 1.2.3 the second point is refused, and the 3 then falls under that
  // same rule.
  const TypedCase cases[] = {
      {{1, 1, 3, FieldKind::kDigits}, "7", "7", "one digit"},
      {{1, 1, 3, FieldKind::kDigits}, "12345", "123", "typing past the width is ignored"},
      {{1, 1, 3, FieldKind::kDigits}, "1a2", "12", "a letter is not taken by a number"},
      {{1, 1, 3, FieldKind::kDigits}, "-5", "5", "an unsigned number takes no sign"},
      {{1, 1, 3, FieldKind::kDigits}, "1 2", "1 2", "a space is taken (it counts as a zero)"},
      {{1, 1, 4, FieldKind::kSigned}, "-12", "-12", "a signed field takes a minus"},
      {{1, 1, 4, FieldKind::kSigned}, "+5", "+5", "and a plus"},
      {{1, 1, 4, FieldKind::kSigned}, "1.5", "15", "but no point without tenths"},
      {{1, 1, 5, FieldKind::kSignedTenths}, "-3.5", "-3.5", "a tenths field takes a point"},
      {{1, 1, 5, FieldKind::kSignedTenths}, "3.55", "3.5", "one digit after the point"},
      {{1, 1, 6, FieldKind::kSignedTenths}, "1.2.3", "1.2", "one point only"},
      {{1, 1, 3, FieldKind::kText}, "Ab c", "Ab ", "text takes any printable key, up to the width"},
      {{1, 1, 3, FieldKind::kText}, "a\tb", "ab", "a control key is not text"},
      {{1, 1, 3, FieldKind::kText}, "", "", "Enter alone"},
  };
  for (const auto& c : cases) EXPECT_EQ(typed_into(c.field, c.keys), c.kept) << c.comment;
}

struct NumberCase {
  const char* typed;
  // What the field holds before typing; it is the result only when nothing is typed, so a typed 0
  // over 55 gives 0.
  Amount current;
  Amount value;
  const char* shown_after;
  const char* comment;
};

TEST(FieldEntry, NumberTakesDigitsRightJustifiedAndEnterKeepsTheValueShown) {
  const NumberCase cases[] = {
      {"7", 0, 7, "  7", "7 into a 3-digit field"},
      {"", 42, 42, " 42", "Enter alone keeps the value shown"},
      {"1 2", 0, 102, "102", "a space inside counts as a zero"},
      {"12 ", 0, 12, " 12", "trailing spaces are not part of the number"},
      {"1234", 0, 123, "123", "typing past the width is ignored"},
      {"0", 55, 0, "  0", "zero typed replaces the value"},
  };
  for (const auto& c : cases) {
    // A new script for each case, so that no case sees keys or screen text left by the one before.
    ScriptedKeys keys({c.typed});
    EXPECT_EQ(accept_number(keys.terminal, 9, 10, 3, c.current), c.value) << c.comment;
    EXPECT_EQ(keys.terminal.screen().text_at(9, 10, 3), c.shown_after) << c.comment;
  }
}

TEST(FieldEntry, NumberFieldShowsItsValueWithLeadingZerosAsSpaces) {
  ScriptedKeys keys({"", ""});
  accept_number(keys.terminal, 9, 10, 3, 7);
  accept_number(keys.terminal, 9, 20, 3, 0, false);
  EXPECT_EQ(keys.accepts(), (std::vector<std::string>{"at 9,10 width 3", "at 9,20 width 3"}));
  // Width 3 from column 10 puts the 7 in column 12, after 11 spaces. The row text ends at its last
  // visible character, so the same string at the second accept also shows that columns 20 to 22
  // are blank.
  EXPECT_EQ(keys.rows_at_accept(1)[8], "           7");
  EXPECT_EQ(keys.rows_at_accept(2)[8], "           7") << "a zero shown as an empty field";
}

struct DigitsCase {
  const char* typed;
  const char* current;
  const char* value;
  const char* comment;
};

TEST(FieldEntry, DigitStringIsRightJustifiedWithLeadingZeros) {
  const DigitsCase cases[] = {
      {"7", "000", "007", "7 into a 3-digit team field gives 007"},
      {"", "101", "101", "Enter alone keeps the digits shown"},
      {" 5", "000", "005", "a leading space counts as a zero"},
      {"9999", "000", "999", "typing past the width is ignored"},
  };
  for (const auto& c : cases) {
    ScriptedKeys keys({c.typed});
    EXPECT_EQ(accept_digits(keys.terminal, 24, 14, 3, c.current), c.value) << c.comment;
    // One string serves for result and screen, because the leading zeros stay visible here.
    EXPECT_EQ(keys.terminal.screen().text_at(24, 14, 3), c.value) << c.comment;
  }
}

struct SignedCase {
  const char* typed;
  int width, decimals;
  // Amounts count the smallest unit shown: with one decimal, -3 typed is -30. A lone sign counts
  // as typing, so it gives 0 and does not keep the 7.
  Amount current, value;
  const char* comment;
};

TEST(FieldEntry, SignedFieldTakesSignAndTenths) {
  const SignedCase cases[] = {
      {"-3.5", 5, 1, 0, -35, "a spread of -3.5 is -35 tenths"},
      {"-3", 5, 1, 0, -30, "no point: whole units"},
      {"+2.5", 5, 1, 0, 25, "a plus sign"},
      {"", 5, 1, -35, -35, "Enter alone keeps the value shown"},
      {"-150", 5, 0, 0, -150, "a money line in units"},
      {"110", 5, 0, -150, 110, "no sign is positive"},
      {"-", 5, 0, 7, 0, "a sign alone is zero"},
  };
  for (const auto& c : cases) {
    ScriptedKeys keys({c.typed});
    // The current value goes before the decimals here, the reverse of their order in SignedCase.
    EXPECT_EQ(accept_signed(keys.terminal, 12, 40, c.width, c.current, c.decimals), c.value) << c.comment;
  }
}

TEST(FieldEntry, SignedFieldShowsFloatingSign) {
  ScriptedKeys keys({"", "-5"});
  accept_signed(keys.terminal, 12, 40, 5, -35, 1);
  // Offset 39 is column 40, where the field starts. The sign stands next to the first digit, not
  // at the field's left edge.
  EXPECT_EQ(keys.rows_at_accept(1)[11].substr(39), " -3.5");
  accept_signed(keys.terminal, 12, 40, 5, 35, 1);
  EXPECT_EQ(keys.rows_at_accept(2)[11].substr(39), "  3.5") << "a space where the sign goes";
  EXPECT_EQ(keys.terminal.screen().text_at(12, 40, 5), " -5.0");
}

TEST(FieldEntry, TextAndAnswer) {
  ScriptedKeys keys({"AB", "", "yes", ""});
  EXPECT_EQ(accept_text(keys.terminal, 7, 22, 5, "SMITH"), "AB   ") << "typed text replaces all of it";
  EXPECT_EQ(accept_text(keys.terminal, 7, 22, 5, "JONES"), "JONES") << "Enter alone keeps it";
  EXPECT_EQ(accept_answer(keys.terminal, 24, 49), 'y') << "one character; the rest is ignored";
  EXPECT_EQ(accept_answer(keys.terminal, 24, 49, 'N'), 'N') << "Enter alone keeps the answer shown";
  EXPECT_EQ(keys.rows_at_accept(1)[6], std::string(21, ' ') + "SMITH");
  // accepts() is indexed from 0, so element 2 is the third accept, the first of the two answers.
  EXPECT_EQ(keys.accepts()[2], "at 24,49 width 1");
}

TEST(FieldEntry, ScriptRunningOutStopsAtTheAccept) {
  ScriptedKeys keys({"1"});
  accept_number(keys.terminal, 9, 10, 3, 0);
  try {
    accept_number(keys.terminal, 11, 10, 3, 0);
    // Reached only if the second accept returns; the script's single line went to the first.
    FAIL() << "the accept went on without a script line";
  } catch (const ScriptEnded& e) {
    EXPECT_STREQ(e.what(), "script ended at accept 2 (11,10)");
  }
}

// A test that asks for the screen of an accept the program never reached fails with a
// message, and its checks of the rows go on safely.
TEST(FieldEntry, AnAcceptNeverReachedFailsTheTestThatAsks) {
  // The macro passes only on exactly one non-fatal failure holding this text. The size check
  // inside must therefore succeed, which proves that 24 rows come back even for an accept that
  // never happened.
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedKeys keys({"7"});
        accept_number(keys.terminal, 9, 10, 3, 0);
        EXPECT_EQ(keys.rows_at_accept(2).size(), 24u);
      },
      "the transcript holds no accept 2 (it holds 1 accepts)");
}

}  // namespace
}  // namespace tb
