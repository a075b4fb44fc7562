// The purge of wager deletion: every wager record of every account dated on or before the
// working date goes, whatever its status; the account masters stay. One purge is one unit
// of work: stopped anywhere before its end, every record is still in place.
#pragma once

#include <string_view>

#include "common/storage/indexed_file.h"

namespace tb::review {

// The number of records deleted. The scan runs in key order from the anchor record, or
// from the first key above it when an office has lost its anchor.
Amount purge_wagers(Office& office, CustFile& cust_file, std::string_view working_date);

}  // namespace tb::review
