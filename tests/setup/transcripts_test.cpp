// Setup's screens kept whole, as an operator sees them, from typed script to return.
#include <gtest/gtest.h>

#include "support/golden_transcript.h"
#include "support/record_builders.h"

namespace tb::testing {
namespace {

const std::filesystem::path kTranscripts = TALLYBOOK_SOURCE_DIR "/tests/setup/transcripts";

TEST(SetupTranscripts, ScreensAsTheOperatorSeesThem) {
  struct Case {
    std::vector<std::string> params;
    const char* stem;
  } cases[] = {
      // The straight odds from the menu: baseball refused, NFL changed to 10.5/11, the row
      // shown again, the hockey line style beside the hockey odds.
      {{"14", "261221", " "}, "straight_odds"},
  };
  for (const auto& c : cases) {
    TestOffice office;
    for (char sport = '1'; sport <= '6'; ++sport) office.put(control_record(sport));
    LineRecord hockey = control_record('7');
    hockey.set(line::hockey_line_style, "1");
    office.put(hockey);
    office.put(anchor_record());
    EXPECT_TRUE(transcript_matches(office, "setup", c.params, kTranscripts / c.stem)) << c.stem;
  }
}

}  // namespace
}  // namespace tb::testing
