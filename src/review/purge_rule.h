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

// A working date past today's (the clock's YYMMDD) is refused: compared as text like the
// wagers' dates, a year typed past today's (91, or 96 mistyped for 26) would take every
// wager on file, settled or open.
bool is_later_than_today(std::string_view working_date, std::string_view today);

}  // namespace tb::review
