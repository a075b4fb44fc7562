#include "settle/balance_posting.h"

#include "common/account_date_walk.h"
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

// One account's sum into its CXTNFILE record; a sum the record cannot hold names the account.
void flush(NetFile& nets, std::string_view acct, Amount sum, BalanceUpdate& update) {
  if (!fits_in_digits(sum, kNetDigits)) {
    update.beyond_fields.push_back(int(read_digits(acct)));
    return;
  }
  NetRecord record = net_record(acct, sum);
  // Written in this unit a moment ago, or new: the record takes one of the two.
  if (!nets.rewrite(record).is_ok()) nets.write(record).not_tested();
}

// Gathers the "8" wagers of the run date per account, marking them "9".
void gather_net_results(CustFile& accounts, NetFile& nets, std::string_view run_date, BalanceUpdate& update) {
  std::string current(net::kLastKey);
  Amount sum = 0;
  CustRecord record;
  AccountDateWalk walk(accounts, run_date);
  while (walk.next(record).is_ok()) {
    std::string_view acct = record.raw(cust::acct_no);
    if (acct != current) {
      flush(nets, current, sum, update);
      current = acct;
      sum = 0;
    }
    if (record.get(cust::wager_date) != run_date || record.get(cust::wager_status)[0] != cust::kGraded) continue;
    Amount result = record.get(cust::result_amount);
    sum += is_layoff_account(int(record.get(cust::acct_no))) ? -result : result;
    record.put_raw(cust::wager_status, std::string(1, cust::kPosted));
    accounts.rewrite(record).not_tested();
  }
  flush(nets, current, sum, update);
}

// Posts each net result into its master, in account order ("9999" last). A balance or
// year-to-date amount that its field cannot hold whole names the account instead.
void post_net_results(CustFile& accounts, NetFile& nets, std::string_view run_date, BalanceUpdate& update) {
  NetRecord net;
  CustRecord master;
  while (nets.read_next(net).is_ok()) {
    Amount result = net.get(net::net_result);
    update.this_run += result;
    if (!accounts.read(std::string(net.raw(net::net_key)) + "00000000000", master).is_ok()) continue;
    const Amount balance = master.get(cust::balance) + result;
    const Amount ytd = master.get(cust::ytd_amount) + result;
    if (!fits_in_digits(balance, cust::kBalanceDigits) || !fits_in_digits(ytd, cust::kYtdDigits)) {
      update.beyond_fields.push_back(int(master.get(cust::acct_no)));
      continue;
    }
    master.set(cust::balance, balance);
    master.set(cust::ytd_amount, ytd);
    if (result != 0) {
      master.set(cust::last_activity, result);
      master.put_raw(cust::as_of_date, run_date);
    }
    // Read inside the run's unit, the master is there to rewrite.
    accounts.rewrite(master).not_tested();
  }
}

}  // namespace

BalanceUpdate update_balances(CustFile& accounts, NetFile& nets, std::string_view run_date) {
  BalanceUpdate update;
  nets.open_output();
  nets.write(net_record(net::kLastKey, 0)).not_tested();
  nets.close();
  nets.open_input_output();
  accounts.open_input_output();
  CustRecord anchor;
  NetRecord last;
  if (!accounts.read(cust::kAnchorKey, anchor).is_ok() || !nets.read(net::kLastKey, last).is_ok()) {
    accounts.close();
    nets.close();
    update.masters_missing = true;
    return update;
  }
  gather_net_results(accounts, nets, run_date, update);
  accounts.close();
  nets.close();
  accounts.open_input_output();
  nets.open_input_output();
  post_net_results(accounts, nets, run_date, update);
  accounts.close();
  nets.close();
  return update;
}

}  // namespace tb::settle
