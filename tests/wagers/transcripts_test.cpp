// Wager entry's screens kept whole, as an operator sees them, from typed script to return.
#include <gtest/gtest.h>

#include "support/golden_transcript.h"
#include "support/wager_entry.h"

namespace tb::testing {
namespace {

const std::filesystem::path kTranscripts = TALLYBOOK_SOURCE_DIR "/tests/wagers/transcripts";

TEST(WagersTranscripts, ScreensAsTheOperatorSeesThem) {
  struct Case {
    std::vector<std::string> params;
    const char* stem;
  } cases[] = {
      // A straight bet whose line is changed to -5, an under, a 6-point football teaser,
      // the recap and 9999: the sport handed back is the teaser's.
      {{"  ", "261221", "1"}, "straight_total_teaser"},
      // A round robin left at a hockey game, then one of three games (a team not on file
      // typed again) including all; a baseball total taken under at the price for the other
      // side; the recap over two pages; the layoff account's caution and an odds overlay.
      {{"  ", "261221", "1"}, "round_robin_baseball_layoff"},
  };
  for (const auto& c : cases) {
    TestOffice office;
    open_entry_office(office);
    EXPECT_TRUE(transcript_matches(office, "wagers", c.params, kTranscripts / c.stem)) << c.stem;
  }
}

}  // namespace
}  // namespace tb::testing
