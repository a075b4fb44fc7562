// Regrading a date whose scores or starting pitchers were corrected after it was settled,
// with the office and no terminal. In one unit of work: every graded wager of the date
// whose games now stand otherwise than the journal says they stood when it was graded has
// its grading taken back (its record as it was before it was graded, the won/lost amount
// and the run totals' shares its grading added, and, once posted, its result in the balance
// and the year-to-date amount), is graded again with the scores now on file and posts the
// new result the way the run posted the old. The journal has the regrade's games and a row
// of each account's regraded wagers, masters and control records. A date regraded again
// with nothing corrected since changes nothing; a date whose wagers were purged is refused.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/program/platform.h"
#include "common/storage/indexed_file.h"

namespace tb::settle {

// A wager whose status or won/lost amount the regrade changed.
struct RegradedWager {
  std::string key;
  char status_before, status_after;
  Amount result_before, result_after;
};

struct Regrade {
  bool purged = false;                         // the date's wagers were purged: nothing done
  std::optional<std::string> missing_control;  // a control record missing: nothing done
  std::vector<int> beyond_fields;              // accounts whose money would pass a field: nothing done
  std::vector<RegradedWager> changed;
  // The net change of the balance of each account with a wager changed (0 when none of them
  // was posted yet), accounts in key order.
  std::map<int, Amount> account_net;
};

Regrade regrade_date(Platform& platform, LineFile& lines, CustFile& accounts, std::string_view date);

}  // namespace tb::settle
