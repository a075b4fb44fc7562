// What a program is given besides its call parameters: the office's files, the
// operator's terminal, the printer, the clock, and who works at the terminal (for the
// journal).
#pragma once

#include <functional>
#include <string_view>

#include "common/printer/printer.h"
#include "common/records/clock.h"
#include "common/records/journal_record.h"
#include "common/records/sport.h"
#include "common/screen/caller_form.h"
#include "common/screen/terminal.h"
#include "common/storage/office.h"

namespace tb {

// The day's board of a date, offered by a caller over the program's screen (sport `offered`
// first, another one may be asked for); the program's screen is as it was afterwards.
using BoardHook = std::function<void(std::string_view sched_date, Sport offered)>;

struct Platform {
  Office& office;
  Terminal& terminal;
  const Printer& printer;
  const Clock& clock;
  const Who& who;
  // The caller's form around the program's fields; none when the program is called directly.
  const CallerForm* form = nullptr;
  // The caller's board, for a program that lets its operator look at it without leaving
  // (wager entry); empty when the program is called directly.
  BoardHook board = {};
  // Set by a call that refused its work whole and said why on standard error (a settlement
  // run that posted nothing): called directly, the command then ends as failed.
  bool refused = false;
};

}  // namespace tb
