// The ledger's screens kept whole, as an operator sees them, from typed script to return.
#include <gtest/gtest.h>

#include "support/golden_transcript.h"
#include "support/record_builders.h"

namespace tb::testing {
namespace {

const std::filesystem::path kTranscripts = TALLYBOOK_SOURCE_DIR "/tests/ledger/transcripts";

TEST(LedgerTranscripts, ScreensAsTheOperatorSeesThem) {
  struct Case {
    std::vector<std::string> params;
    const char* stem;
  } cases[] = {
      // The range from the first layoff account past the last: every master between is listed.
      {{"09", "261222", "1", "V"}, "account_verify"},
  };
  for (const auto& c : cases) {
    TestOffice office;
    office.put(anchor_record());
    office.put(account(100, "HOUSE", 0));
    office.put(account(101, "LAYOFF ONE", -2'500, 300, "261221", 1'200));
    office.put(account(110, "LAYOFF TEN", 12'345, -45, "261220", 40));
    office.put(account(111, "SMITH", -7, 0, "261101", 5));
    EXPECT_TRUE(transcript_matches(office, "ledger", c.params, kTranscripts / c.stem)) << c.stem;
  }
}

}  // namespace
}  // namespace tb::testing
