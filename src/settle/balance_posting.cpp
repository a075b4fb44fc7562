#include "settle/balance_posting.h"

#include "settle/grading_journal.h"
#include "settle/wager_finishing.h"

namespace tb::settle {
namespace {

NetRecord net_record(std::string_view acct, Amount net_result) {
  NetRecord record;
  record.put_raw(net::net_key, acct);
  record.set(net::net_result, net_result);
  return record;
}

constexpr int kNetDigits = 6;  // net_result: sign and six digits

}  // namespace

// The year-to-date amount is a four-digit statistic, not money owed: only the lowest four
// digits of the net result take part, and the sum keeps four digits (+12,345 on 0 is 2,345).
// The account's full figure for the year is the sum of its posted results (the journal's).
Amount ytd_after(Amount ytd, Amount net_result) {
  return keep_low_order_digits(ytd + keep_low_order_digits(net_result, cust::kYtdDigits), cust::kYtdDigits);
}

bool prepare_net_file(CustFile& accounts, NetFile& nets) {
  nets.empty();
  nets.write(net_record(net::kLastKey, 0)).not_tested();
  CustRecord anchor;
  NetRecord last;
  bool found = accounts.read(cust::kAnchorKey, anchor).is_ok() && nets.read(net::kLastKey, last).is_ok();
  return found;
}

NetGathering::NetGathering(NetFile& nets, std::string_view run_date, BalanceUpdate& update)
    : nets_(nets), run_date_(run_date), update_(update), current_(net::kLastKey) {}

void NetGathering::write_net() {
  if (!fits_in_digits(sum_, kNetDigits)) {
    update_.beyond_fields.push_back(int(read_digits(current_)));
    return;
  }
  NetRecord record = net_record(current_, sum_);
  // Written in this unit a moment ago, or new: the record takes one of the two.
  if (!nets_.rewrite(record).is_ok()) nets_.write(record).not_tested();
}

bool NetGathering::gather(CustRecord& record) {
  std::string_view acct = record.raw(cust::acct_no);
  if (acct != current_) {
    write_net();
    current_ = acct;
    sum_ = 0;
  }
  if (record.get(cust::wager_date) != run_date_ || record.get(cust::wager_status)[0] != cust::kGraded) return false;
  Amount result = record.get(cust::result_amount);
  sum_ += is_layoff_account(int(record.get(cust::acct_no))) ? -result : result;
  record.put_raw(cust::wager_status, std::string(1, cust::kPosted));
  return true;
}

void NetGathering::finish() { write_net(); }

void post_net_results(CustFile& accounts, NetFile& nets, std::string_view run_date, BalanceUpdate& update,
                      GradingNotes& notes) {
  nets.rewind();
  NetRecord net;
  CustRecord master;
  while (nets.read_next(net).is_ok()) {
    Amount result = net.get(net::net_result);
    update.this_run += result;
    if (!accounts.read(std::string(net.raw(net::net_key)) + "00000000000", master).is_ok()) continue;
    const Amount balance = master.get(cust::balance) + result;
    if (!fits_in_digits(balance, cust::kBalanceDigits)) {
      update.beyond_fields.push_back(int(master.get(cust::acct_no)));
      continue;
    }
    const CustRecord before = master;
    master.set(cust::balance, balance);
    master.set(cust::ytd_amount, ytd_after(master.get(cust::ytd_amount), result));
    if (result != 0) {
      master.set(cust::last_activity, result);
      master.put_raw(cust::as_of_date, run_date);
    }
    // Read inside the run's unit, the master is there to rewrite.
    accounts.rewrite(master).not_tested();
    notes.post(before, master);
  }
}

}  // namespace tb::settle
