// Which records of the account file a wager deletion removes: every wager dated on or
// before the working date, whatever its status; the account masters (and the anchor,
// dated "000000" like them) are kept.
#pragma once

#include <string_view>

#include "common/records/cust_record.h"

namespace tb::review {

// Dates compare as two-digit year, then month, then day, each as text: there is no
// century, so a working date in year 00 keeps the wagers of years 01 to 99. The keys on
// file sort the same way, which the purge relies on.
bool is_purged(const CustRecord& record, std::string_view working_date);

}  // namespace tb::review
