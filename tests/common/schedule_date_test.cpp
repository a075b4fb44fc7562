// The one rule of a schedule date: the form the date dialogs take, and the calendar's days
// that a schedule loaded from outside must be.
#include "common/records/schedule_date.h"

#include <gtest/gtest.h>

namespace tb {
namespace {

TEST(ScheduleDate, TheDialogsFormAndTheCalendarsDays) {
  struct Case {
    const char* yymmdd;
    bool form, calendar;
    const char* comment;
  };
  const Case kCases[] = {
      {"261222", true, true, "an ordinary day"},
      {"260101", true, true, "the first day of the year"},
      {"261231", true, true, "the last"},
      {"000229", true, true, "year 00 counts in this century: a leap year"},
      {"280229", true, true, "a leap year's 29 February"},
      {"260229", true, false, "no 29 February in 2026: the dialog's form still takes it"},
      {"260231", true, false, "31 February: the dialogs relate no day to its month"},
      {"260431", true, false, "April has thirty days"},
      {"260001", false, false, "month 00"},
      {"261301", false, false, "month 13"},
      {"260100", false, false, "day 00"},
      {"260132", false, false, "day 32"},
      {"2612221", false, false, "seven digits"},
      {"26122", false, false, "five digits"},
      {"26 222", false, false, "a space is no digit"},
      {"26-222", false, false, "nor a minus"},
      {"", false, false, "nothing typed"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(has_date_form(c.yymmdd), c.form) << c.comment;
    EXPECT_EQ(is_calendar_date(c.yymmdd), c.calendar) << c.comment;
  }
}

}  // namespace
}  // namespace tb
