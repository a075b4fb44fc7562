#include "common/records/clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "support/fresh_folder.h"
#include "tools/command_line.h"

namespace tb {
namespace {

TEST(Clock, FixedTimeIsTheTenDigitsYYMMDDHHMM) {
  Clock clock = Clock::fixed("2612221030");
  EXPECT_EQ(clock.yymmdd(), "261222");
  EXPECT_EQ(clock.hhmm(), "1030");
  EXPECT_EQ(clock.hhmmss(), "103000");
  // The edges of the calendar and of the day are times like any other.
  for (const char* text : {"2802292359", "0001010000", "2612312359"})
    EXPECT_NO_THROW(Clock::fixed(text)) << text;
}

TEST(Clock, FixedTimeRefusesAnyOtherForm) {
  const char* refused[] = {
      "",             // nothing
      "261222103",    // nine digits
      "26122210300",  // eleven
      "26-12-2210",   // not digits
      "2612221030\n", // a stray byte
      "2613999999",   // month 13, hour 99
      "2602291030",   // 29 February of a year that has none
      "2612002359",   // day 00
      "2612322359",   // day 32
      "2604312359",   // 31 April
      "2612222400",   // hour 24
      "2612221060",   // minute 60
  };
  for (const char* text : refused) EXPECT_THROW(Clock::fixed(text), std::invalid_argument) << '"' << text << '"';
}

TEST(Clock, SystemClockGivesDigits) {
  Clock clock;
  std::string now = clock.yymmdd() + clock.hhmmss();
  EXPECT_EQ(now.size(), 12u);
  EXPECT_TRUE(std::all_of(now.begin(), now.end(), [](char c) { return c >= '0' && c <= '9'; })) << now;
}

// Refused at once, naming the setting, before any office is made: not an error about a
// schedule file the operator never wrote.
TEST(Clock, BadTallybookNowIsAUsageError) {
  for (const char* now : {"26122210", "2613999999"}) {
    SCOPED_TRACE(now);
    testing::FreshFolder folder;
    const std::filesystem::path office = folder / "never-made.db";
    std::istringstream in;
    std::ostringstream out, err;
    Settings settings{office.string(), "", now};
    EXPECT_EQ(run_command_line({"init", "--demo"}, settings, in, out, err), kExitUsage);
    EXPECT_EQ(err.str(), "tallybook: TALLYBOOK_NOW must be ten digits YYMMDDHHMM of a real date and time, not \"" +
                             std::string(now) + "\"\n");
    EXPECT_FALSE(std::filesystem::exists(office));
  }
}

}  // namespace
}  // namespace tb
