// The markers of the activity lines: sides, teaser points, no action, pitcher conditions.
#include "review/activity_markers.h"

#include <gtest/gtest.h>

namespace tb::review {
namespace {

// Both markers are two characters wide, blanks included, so a case with no marker still expects
// two blanks.
TEST(ActivityMarkers, SidesAndTeaserPoints) {
  struct Case {
    std::string shown, expected;
    const char* comment;
  };
  // Points come in tenths. A whole number is followed by a blank and a half by a minus: 60 gives
  // "6 " and 65 gives "6-".
  const Case kCases[] = {
      {std::string(side_marker("0")), "  ", "a side: blank"},
      {std::string(side_marker("1")), "OV", "over"},
      {std::string(side_marker("2")), "UN", "under"},
      {std::string(side_marker(" ")), "  ", "a blank byte: blank"},
      {points_marker(40), "4 ", "basketball point type 1"},
      {points_marker(45), "4-", "basketball point type 2"},
      {points_marker(50), "5 ", "basketball point type 3"},
      {points_marker(60), "6 ", "football point type 1"},
      {points_marker(65), "6-", "football point type 2"},
      {points_marker(70), "7 ", "football point type 3"},
  };
  for (const auto& c : kCases) EXPECT_EQ(c.shown, c.expected) << c.comment;
}

// The result is written as raw text, sign first and then six digits, because a minus zero could
// not be passed as a number.
CustRecord wager_with(char status, std::string_view result) {
  CustRecord wager;
  wager.put_raw(cust::wager_status, std::string(1, status));
  wager.put_raw(cust::result_amount, result);
  return wager;
}

// Two conditions must hold together: the status is '8' or '9', and the result is zero. The open
// and zero-stake cases have the zero without the status; the won and lost ones have the status
// without the zero.
TEST(ActivityMarkers, NoActionOnlyForAGradedZeroResult) {
  struct Case {
    char status;
    std::string_view result;
    bool no_action;
    const char* comment;
  };
  const Case kCases[] = {
      {'8', "+000000", true, "graded, a push or no action"},
      {'9', "+000000", true, "posted, the same"},
      {'9', "-000000", true, "a zero is a zero whatever its sign"},
      {'0', "+000000", false, "open: not graded yet"},
      {'5', "+000000", false, "a zero stake is never graded"},
      {'8', "+000100", false, "won"},
      {'9', "-000110", false, "lost"},
  };
  for (const auto& c : kCases) EXPECT_EQ(shows_no_action(wager_with(c.status, c.result)), c.no_action) << c.comment;
}

// A pitcher number of 0 means none is stored.
TEST(ActivityMarkers, PitcherConditions) {
  struct Case {
    Amount even, odd;
    std::string_view marker;
    const char* comment;
  };
  const Case kCases[] = {
      {0, 0, "AC", "action: no pitcher stored"},
      {12, 11, "LP", "both listed pitchers"},
      {12, 0, "LH", "only the home (even) team's"},
      {0, 11, "LV", "only the visitor's"},
  };
  // The even team's pitcher is passed first. Swapping the two would turn LH into LV and leave AC
  // and LP unchanged, so only the last two cases would notice.
  for (const auto& c : kCases) EXPECT_EQ(pitcher_marker(c.even, c.odd), c.marker) << c.comment;
}

}  // namespace
}  // namespace tb::review
