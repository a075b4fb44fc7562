// The walk over the accounts of one date: the records of the account file that a pass
// over one date's wagers looks at (the settlement's passes, the account activity, the
// purge, the day's reports), in key order from the anchor: the first record of every
// account (so each account is met), every record dated "000000" (the account masters)
// and every record of the date. Within each account the wagers of other dates are passed
// over by positioning past them instead of reading them one by one: on a book of many
// dates most records are of other days, and a pass meets exactly the records it would
// keep from a full walk.
#pragma once

#include <string>
#include <string_view>

#include "common/storage/indexed_file.h"

namespace tb {

class AccountDateWalk {
 public:
  // The file must stand where the walk begins (after the anchor, read by key).
  AccountDateWalk(CustFile& accounts, std::string_view date);
  // The next record looked at; end of file when none is left.
  FileStatus next(CustRecord& record);

 private:
  // Positions at the first record of the account at or after `date`, or of the next account.
  FileStatus skip_to(std::string_view acct, std::string_view date);
  CustFile& accounts_;
  std::string wanted_[2];  // the two dates looked at (masters, the date), in key order
  std::string account_;    // the account of the last record read
};

}  // namespace tb
