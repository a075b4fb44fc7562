#include "setup/listing_extract.h"

namespace tb::setup {

// The fields are copied as they stand, the stake with its sign in the last digit.
ListingRecord listing_record(const CustRecord& wager, std::string_view acct_name) {
  ListingRecord record;
  record.put_raw(listing::entry_time, wager.raw(cust::entry_time));
  record.put_raw(listing::acct_no, wager.raw(cust::acct_no));
  record.set(listing::acct_name, acct_name);
  record.put_raw(listing::wager_type, wager.raw(cust::wager_type));
  record.put_raw(listing::stake, wager.raw(cust::stake));
  record.put_raw(listing::team_no, wager.raw(cust::team_no));
  record.put_raw(listing::team_name, wager.raw(cust::wager_team_name));
  return record;
}

}  // namespace tb::setup
