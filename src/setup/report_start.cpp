#include "setup/report_start.h"

#include "common/screen/date_dialog.h"
#include "common/screen/field_entry.h"
#include "common/screen/screen_conventions.h"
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

// Row 24 cleared first: the question answered before it goes.
void show_printing(Terminal& terminal) { show_message(terminal, "Printing ... Wait"); }

// Without its anchor the file stands at the anchor's key all the same, before every account.
void stand_at_anchor(CustFile& accounts) {
  CustRecord anchor;
  accounts.read(cust::kAnchorKey, anchor).not_tested();
}

}  // namespace tb::setup
