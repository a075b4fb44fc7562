// The caller's form stays on the screen through the program's clears and goes with the call.
#include "common/caller_form.h"

#include <gtest/gtest.h>

#include <sstream>

#include "common/scripted_terminal.h"

namespace tb {
namespace {

// The passed form is laid over what the screen already holds, and every later clear has to put it
// back. Row 8 checks the columns: BEFORE fills 1 to 6, the form's 17 characters start at 15 and
// end at 31, and the D at 41 leaves nine blanks between.
TEST(CallerForm, StandsThroughEveryClearUntilTheCallerTakesItAway) {
  std::istringstream script;
  ScriptedTerminal terminal(script);
  terminal.put(8, 1, "BEFORE");
  terminal.set_caller_form({{1, 67, "999 Ends Entry", Emphasis::kBright}, {8, 15, "Debit or Credit ?"}});
  EXPECT_EQ(terminal.screen().row_text(8), "BEFORE        Debit or Credit ?") << "drawn at once over what stands";
  EXPECT_EQ(terminal.screen().cell(1, 67).emphasis, Emphasis::kBright);

  // BEFORE was not part of the form, so this clear removes it: row 8 then starts with 14 blanks.
  terminal.clear();
  terminal.put(8, 41, "D");
  EXPECT_EQ(terminal.screen().row_text(1), std::string(66, ' ') + "999 Ends Entry") << "a clear keeps the form";
  EXPECT_EQ(terminal.screen().row_text(8), std::string(14, ' ') + "Debit or Credit ?" + std::string(9, ' ') + "D");

  terminal.clear_row(8);
  EXPECT_EQ(terminal.screen().row_text(8), std::string(14, ' ') + "Debit or Credit ?") << "so does clearing its row";
  terminal.clear_row(1);
  EXPECT_EQ(terminal.screen().text_at(1, 67, 14), "999 Ends Entry");

  // Only the clear that follows is checked, not the screen between the two calls.
  terminal.set_caller_form({});
  terminal.clear();
  EXPECT_EQ(terminal.screen().row_text(1), "") << "the call is over: the next clear clears all";
  EXPECT_EQ(terminal.screen().row_text(8), "");
}

}  // namespace
}  // namespace tb
