/*
 * Builds and recognises the 15-character keys of the account file, where zeros after the account
 * number mark a master, so key order puts it ahead of its wagers.
 */
#include "common/cust_record.h"

namespace tb {

std::string master_key(int acct_no) { return digits_text(acct_no, 4) + "00000000000"; }

// Account 1001, date 261221, sport '1', team 112 and sequence 1 give 100126122111121; the date is
// copied as it stands, so it must be six characters.
std::string wager_key(int acct_no, std::string_view wager_date, char sport, int team_no, int wager_seq) {
  return digits_text(acct_no, 4) + std::string(wager_date) + std::string(1, sport) +
         digits_text(team_no, 3) + digits_text(wager_seq, 1);
}

bool is_master(const CustRecord& record) {
  return record.get(cust::cust_key).substr(4) == "00000000000";
}

bool is_anchor(const CustRecord& record) { return record.get(cust::cust_key) == cust::kAnchorKey; }

CustRecord anchor_record() {
  CustRecord record;
  record.put_raw(cust::cust_key, cust::kAnchorKey);
  return record;
}

CustRecord new_master(int acct_no, std::string_view name, Amount balance, Amount ytd,
                      std::string_view as_of_date) {
  CustRecord record;
  record.put_raw(cust::cust_key, master_key(acct_no));
  record.set(cust::ytd_amount, ytd);
  record.set(cust::acct_name, name);
  record.set(cust::balance, balance);
  record.set(cust::as_of_date, as_of_date);
  record.set(cust::last_activity, 0);
  return record;
}

}  // namespace tb
