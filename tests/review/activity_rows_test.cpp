// The rows of an account's activity, wager by wager and leg by leg, with the pauses.
#include "review/activity_rows.h"

#include <gtest/gtest.h>

#include <string>

namespace tb::review {
namespace {

// "W" a wager line, "L" a leg line; each shown as its row, "*" when the page pauses after it.
std::string rows_of(std::string_view lines) {
  ActivityRows rows;
  std::string shown;
  for (char line : lines) {
    const ActivityRows::Place place = line == 'W' ? rows.wager() : rows.leg();
    shown += (shown.empty() ? "" : " ") + std::string(1, line) + std::to_string(place.row) + (place.page_full ? "*" : "");
  }
  return shown;
}

struct RowsCase {
  std::string_view lines, rows;
  const char* comment;
};

TEST(ActivityRows, TwoRowsAWagerOneALegAndAPauseWhenThePageIsFull) {
  const RowsCase kCases[] = {
      {"W", "W7", "the first wager on row 7"},
      {"WWWWWW", "W7 W9 W11 W13 W15* W7", "five wagers a page, the sixth on a fresh one"},
      {"WLLW", "W7 L8 L9 W11", "legs on the rows below their wager, the next wager two below the last leg"},
      {"WWWWLLLLW", "W7 W9 W11 W13 L14 L15 L16* L8 W10", "a leg on row 16 fills the page; the legs go on from 8"},
      {"WWWWWLL", "W7 W9 W11 W13 W15* L8 L9", "the legs of the page's last wager go on from row 8 of the new page"},
      {"WWWWWLW", "W7 W9 W11 W13 W15* L8 W10", "and the next wager two rows below them"},
      {"WLLLLLWLLLLL", "W7 L8 L9 L10 L11 L12 W14 L15 L16* L8 L9 L10", "two six-team wagers"},
  };
  for (const auto& c : kCases) EXPECT_EQ(rows_of(c.lines), c.rows) << c.comment;
}

}  // namespace
}  // namespace tb::review
