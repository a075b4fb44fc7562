#include "common/records/clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "tools/command_line.h"

namespace tb {
namespace {

TEST(Clock, FixedTimeIsTheTenDigitsYYMMDDHHMM) {
  Clock clock = Clock::fixed("2612221030");
  EXPECT_EQ(clock.yymmdd(), "261222");
  EXPECT_EQ(clock.hhmm(), "1030");
  EXPECT_EQ(clock.hhmmss(), "103000");
}

TEST(Clock, FixedTimeRefusesAnyOtherForm) {
  const char* refused[] = {
      "",             // nothing
      "261222103",    // nine digits
      "26122210300",  // eleven
      "26-12-2210",   // not digits
      "2612221030\n", // a stray byte
  };
  for (const char* text : refused) EXPECT_THROW(Clock::fixed(text), std::invalid_argument) << '"' << text << '"';
}

TEST(Clock, SystemClockGivesDigits) {
  Clock clock;
  std::string now = clock.yymmdd() + clock.hhmmss();
  EXPECT_EQ(now.size(), 12u);
  EXPECT_TRUE(std::all_of(now.begin(), now.end(), [](char c) { return c >= '0' && c <= '9'; })) << now;
}

TEST(Clock, BadTallybookNowIsAUsageError) {
  std::istringstream in;
  std::ostringstream out, err;
  Settings settings{"/nonexistent/tallybook.db", "", "26122210"};
  EXPECT_EQ(run_command_line({"init"}, settings, in, out, err), kExitUsage);
  EXPECT_NE(err.str().find("TALLYBOOK_NOW must be ten digits YYMMDDHHMM"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace tb
