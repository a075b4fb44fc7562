// "Printing ... Wait" stands alone on the message line while a report prints: the row is
// cleared first, so nothing of the question answered before it shows beside it.
#include <gtest/gtest.h>

#include "common/screen/screen_conventions.h"
#include "setup/setup_office.h"

namespace tb::testing {
namespace {

// The scripted terminal that keeps row 24 as it stood each time it read "Printing".
class MessageLineWatch : public ScriptedTerminal {
 public:
  using ScriptedTerminal::ScriptedTerminal;
  std::vector<std::string> printing_rows;

 protected:
  void screen_changed() override {
    const std::string row = screen().row_text(kMessageRow);
    if (row.find("Printing") != std::string::npos) printing_rows.push_back(row);
  }
};

TEST(PrintingMessage, StandsAloneOnTheClearedMessageLine) {
  struct Case {
    std::string option;
    const char* comment;
  };
  const Case cases[] = {
      {"B", "the transaction listing, after \"Are You Sure ?   (Y/N)\""},
      {"C", "the action report, after the same question"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.comment);
    TestOffice office;
    open_office(office);
    office.put(account(1, 0));
    office.put(straight_bet({1}, '1', 101, -35, 100));
    std::stringstream script("Y\nY\n");
    MessageLineWatch terminal(script);
    Platform platform{office.office(), terminal, office.printer(), office.clock()};
    setup::SetupState state;
    setup::setup(platform, state, "15", std::string(kSetupDate), c.option);
    ASSERT_FALSE(terminal.printing_rows.empty()) << c.comment;
    EXPECT_EQ(terminal.printing_rows.front(), "Printing ... Wait") << c.comment;
    EXPECT_EQ(office.printed().size(), 1u) << c.comment;
  }
}

}  // namespace
}  // namespace tb::testing
