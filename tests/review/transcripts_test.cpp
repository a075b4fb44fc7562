// review's screens kept whole, as an operator sees them, from typed script to return.
#include <gtest/gtest.h>

#include "support/golden_transcript.h"
#include "support/office_fixtures.h"
#include "support/record_builders.h"

namespace tb::testing {
namespace {

const std::filesystem::path kTranscripts = TALLYBOOK_SOURCE_DIR "/tests/review/transcripts";

// Game 7-8 of the NFL with two lines and one total; account 1 with a straight bet, a
// graded total and a three-team parlay of 26/12/22, and a wager of the 21st.
void office_of_the_day(TestOffice& office) {
  open_office(office);
  office.put(team_with_action('3', "261222", 7, "RAMS", {{-35, 500}, {-40, 1200}}, {{455, 100, 30}}));
  office.put(team_with_action('3', "261222", 8, "BEARS", {{35, 200}, {40, 0}}, {{455, 50, 70}}));
  office.put(account(1, "SMITH", -1234, 12, "261215", 250));
  office.put(straight_bet({.acct_no = 1, .date = "261221"}, '3', 7, -35, 500));
  office.put(with_status(total_bet({.acct_no = 1, .date = "261222"}, '3', 7, '2', 455, 40), '8', 36));
  office.put(straight_bet({.acct_no = 1, .date = "261222"}, '3', 8, 35, 100));
  office.put(parlay({.acct_no = 1, .date = "261222", .seq = 2}, {'3', 8, '0', 40}, {{'1', 3, '1', 2105}, {'1', 6, '0', -55}},
                    25, 100, 60));
}

TEST(ReviewTranscripts, ScreensAsTheOperatorSeesThem) {
  struct Case {
    std::vector<std::string> params;
    const char* stem;
  } cases[] = {
      // Both lines of the game in slot order, then its total, over and under.
      {{"  ", "261222", "3", "A"}, "line_analysis"},
      // The wagers of the 22nd with the parlay's legs below it; the 21st's wager passed over.
      {{"  ", "261222", "3", "B"}, "account_activity"},
      // Every wager of the 22nd and before: four records.
      {{"  ", "261222", "3", "C"}, "wager_deletion"},
  };
  for (const auto& c : cases) {
    TestOffice office;
    office_of_the_day(office);
    EXPECT_TRUE(transcript_matches(office, "review", c.params, kTranscripts / c.stem)) << c.stem;
  }
}

}  // namespace
}  // namespace tb::testing
