// One line of the day's extract (SOUTLN) from a wager of the date and the name of its
// account's master: time, account, name, type, stake, game number and team name.
#pragma once

#include <string_view>

#include "common/records/cust_record.h"
#include "common/records/small_records.h"

namespace tb::setup {

ListingRecord listing_record(const CustRecord& wager, std::string_view acct_name);

}  // namespace tb::setup
