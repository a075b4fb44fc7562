/*
 * Tells of refused settlement work twice, first in a line on standard error and then on the
 * operator's screen. Both functions write the line and set the platform's refused flag before they
 * touch the terminal, so neither waits on the operator's answer.
 */
#include "settle/refusals.h"

#include <iostream>

#include "common/screen/field_entry.h"
#include "common/screen/missing_control_message.h"
#include "common/screen/screen_conventions.h"
#include "settle/settlement_screens.h"

namespace tb::settle {

void report_beyond_fields(Platform& platform, std::string_view work, const std::string& date,
                          const std::vector<int>& accounts) {
  std::cerr << "settle: the " << work << " of " << date << " was not posted, nothing was changed: a won/lost amount,"
            << " the net result or the balance of account";
  // The numbers go out as listed: a regrade adds an account once for each wager it cannot finish,
  // so the same one may come twice.
  for (int acct_no : accounts) std::cerr << ' ' << digits_text(acct_no, 4);
  std::cerr << " would pass its field\n";
  platform.refused = true;
  show_beyond_fields(platform.terminal, accounts);
  accept_answer(platform.terminal, kMessageRow, kBeyondFieldsAnswerCol);
}

void report_missing_control(Platform& platform, std::string_view work, const std::string& date,
                            const std::string& key) {
  std::cerr << "settle: the " << work << " of " << date << " was not posted, nothing was changed: control record "
            << key << " is missing; restore it with `tallybook import LINEFILE` (a new office: `tallybook init`)\n";
  platform.refused = true;
  show_missing_control(platform.terminal, key);
}

}  // namespace tb::settle
