#include "setup/report_start.h"

#include "common/date_dialog.h"
#include "common/field_entry.h"
#include "common/screen_conventions.h"
#include "setup/setup_header.h"

namespace tb::setup {

bool report_confirmed(SetupCall& call) {
  Terminal& t = call.terminal();
  setup_header(t, call.sched_date);
  call.sched_date = schedule_date_dialog(t, DateDialog::kSetup, call.sched_date);
  clear_message(t);
  t.put(kMessageRow, 1, "Are You Sure ?   (Y/N)", Emphasis::kBright);
  const char answer = accept_answer(t, kMessageRow, 16);
  return answer == 'Y' || answer == 'y';
}

void show_printing(Terminal& terminal) { terminal.put(kMessageRow, 1, "Printing ... Wait", Emphasis::kAlert); }

void stand_at_anchor(CustFile& accounts) {
  CustRecord anchor;
  if (accounts.read(cust::kAnchorKey, anchor).is_ok()) return;
  // Whatever comes first in key order is read first; an empty file simply ends.
  accounts.start("", IndexedFile::StartMode::kNotLessThan).not_tested();
}

}  // namespace tb::setup
