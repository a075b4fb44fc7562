// `tallybook journal`: the rows of the office's journal in their order, those of a span of
// days and of one account if asked, as lines of text or as CSV. With an account, the text
// ends with the sum of the results posted to it over the rows listed: from the first day
// of the year, its whole year to date, which its four-digit field cannot hold.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "common/storage/office.h"

namespace tb {

struct JournalFilter {
  std::optional<std::string> from, to;  // YYMMDD of the rows' clock, both days included
  std::optional<int> account;           // the rows of its master and its wagers
  bool csv = false;
};

void list_journal(Office& office, const JournalFilter& filter, std::ostream& out);

}  // namespace tb
