/*
 * Builds the records kept under one shared key layout: account masters, wagers and the anchor.
 * Every key of an account opens with its four digits; eleven zeros after them mark the master,
 * while a wager has its date, sport, team and sequence there. The new records get their key first,
 * then their starting values.
 */
#include "common/records/cust_record.h"

#include "common/records/display_edit.h"

namespace tb {

// The zeros make the master's key compare below the keys of the same account's wagers.
std::string master_key(int acct_no) { return digits_text(acct_no, 4) + "00000000000"; }

// Account 1234, date "261222", team 305 and sequence 2 give "1234", "261222", the sport's code,
// "305" and "2": 15 characters, the master key's length, provided the date has six.
std::string wager_key(int acct_no, std::string_view wager_date, Sport sport, int team_no, int wager_seq) {
  return digits_text(acct_no, 4) + std::string(wager_date) + std::string(1, sport.code()) +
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

CustRecord new_wager_record(const NewWager& wager) {
  CustRecord record;
  record.put_raw(cust::cust_key,
                 wager_key(wager.acct_no, wager.wager_date, wager.sport, wager.team_no, wager.wager_seq));
  record.set(cust::wager_team_name, wager.team_name);
  record.set(cust::wager_type, wager.wager_type);
  record.set(cust::team_count, 0);
  record.set(cust::side_choice, "0");
  record.set(cust::stake, wager.stake);
  record.set(cust::entry_time, wager.entry_time);
  // The date is stored twice: as given inside the key, and here in its edited form.
  record.set(cust::sched_date_text, edited_date(wager.wager_date));
  record.set(cust::result_amount, 0);
  record.put_raw(cust::wager_status, std::string(1, cust::kOpen));
  return record;
}

}  // namespace tb
