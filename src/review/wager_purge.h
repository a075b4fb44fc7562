// The purge of wager deletion: every wager record of every account dated on or before the
// working date goes, whatever its status; the account masters stay. One purge is one unit
// of work with its journal row: the working date, the first and last date of the wagers it
// took, how many and what they staked. Stopped anywhere before its end, every record is
// still in place and the journal has no row of it.
#pragma once

#include <string>
#include <string_view>

#include "common/program/platform.h"
#include "common/storage/indexed_file.h"

namespace tb::review {

// What a purge of the working date would take, for the operator to see before it runs:
// the wager records and the dates they stand on.
struct PurgePreview {
  Amount wagers = 0;
  int dates = 0;
  std::string first_date, last_date;  // YYMMDD, compared as the keys sort
};
PurgePreview purge_preview(CustFile& cust_file, std::string_view working_date);

// The number of records deleted. The scan runs in key order from the anchor record, or
// from the first key above it when an office has lost its anchor.
Amount purge_wagers(Platform& platform, CustFile& cust_file, std::string_view working_date);

}  // namespace tb::review
