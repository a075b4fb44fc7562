/*
 * Reads in key order and, at a record of an unwanted date, seeks to the next key that could
 * matter, so the walk relies on the file's own position between calls.
 */
#include "common/storage/account_date_walk.h"

#include <algorithm>

namespace tb {
namespace {

constexpr std::string_view kMasterDate = "000000";

// The smallest key prefix after every key of the account: the account number as bytes,
// plus one. Empty when no account can follow.
std::string next_account(std::string_view acct) {
  // Adds one with carry: a trailing 0xFF turns to zero and the byte before it rises.
  std::string next(acct);
  for (auto it = next.rbegin(); it != next.rend(); ++it) {
    if (static_cast<unsigned char>(*it) != 0xFF) {
      ++*it;
      return next;
    }
    *it = '\0';
  }
  return {};
}

}  // namespace

AccountDateWalk::AccountDateWalk(CustFile& accounts, std::string_view date)
    : accounts_(accounts), wanted_{std::string(kMasterDate), std::string(date)} {
  // skip_to takes the first wanted date above the current one, which needs ascending order.
  if (wanted_[1] < wanted_[0]) std::swap(wanted_[0], wanted_[1]);
}

FileStatus AccountDateWalk::skip_to(std::string_view acct, std::string_view date) {
  for (const std::string& wanted : wanted_)
    if (date < wanted) return accounts_.start(std::string(acct) + wanted, IndexedFile::StartMode::kNotLessThan);
  std::string next = next_account(acct);
  if (next.empty()) return FileStatus::end_of_file();
  return accounts_.start(next, IndexedFile::StartMode::kNotLessThan);
}

FileStatus AccountDateWalk::next(CustRecord& record) {
  for (;;) {
    FileStatus status = accounts_.read_next(record);
    if (!status.is_ok()) return status;
    std::string_view acct = record.raw(cust::acct_no), date = record.get(cust::wager_date);
    bool first_of_account = acct != account_;
    account_ = acct;
    if (first_of_account || date == wanted_[0] || date == wanted_[1]) return status;
    // A seek that finds nothing means no later record is wanted, so it ends the walk.
    if (!skip_to(acct, date).is_ok()) return FileStatus::end_of_file();
  }
}

}  // namespace tb
