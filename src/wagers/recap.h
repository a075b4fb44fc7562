// The recap read back to the bettor before the account is left: every wager the entry
// list names, read from the account file (a reserved entry without a record is passed
// over), one line per wager and one per further leg of a parlay or teaser, page by page
// with "Enter to Continue". The entry list is empty afterwards.
#pragma once

#include "wagers/entry_session.h"

namespace tb::wagers {

void show_recap(EntrySession& session);

// One wager in the recap's form from `row` down, its further legs on the rows after it;
// returns the row after its last.
int show_in_recap_form(Terminal& terminal, int row, const CustRecord& wager);

}  // namespace tb::wagers
