// The schedule-date dialog: keep the date the caller passed, or type another. Three
// variants, one per family of programs, with their own texts, positions and checks.
// The dialog returns only with a date.
#pragma once

#include <string>
#include <string_view>

#include "common/screen/terminal.h"

namespace tb {

enum class DateDialog {
  kLedger,  // "Enter Date Of Schedule" at (7,10), answer at (10,23)
  kWagers,  // "Enter Date Of Schedule" at (8,10), answer at (10,28)
  kReview,  // as wagers, with "Y" shown first in the answer field
  kSetup,   // "Enter Date of Schedule", no checks at all
};

// Runs the dialog over the title screen; returns the chosen date YYMMDD. "Same Date ?" takes
// Y, y, N or n; anything else shows the dialog again. After N the date is typed over the
// passed one and asked again until its month is 01-12 and its day 01-31 (any two-digit
// year; setup takes any six characters), with the variant's invalid-date texts.
std::string schedule_date_dialog(Terminal& terminal, DateDialog variant, std::string_view passed_date);

}  // namespace tb
