// The settlement passes position past the wagers of other dates; they must still meet
// every record a full walk would keep: each account's first record, every record dated
// "000000" and every record of the run date, in key order, on damaged keys too.
#include "common/storage/account_date_walk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_office.h"

namespace tb {
namespace {

CustRecord at(std::string_view key) {
  CustRecord record;
  record.put_raw(cust::cust_key, key);
  return record;
}

// What a full walk from the anchor keeps.
std::vector<std::string> kept_by_full_walk(CustFile& file, std::string_view run_date) {
  std::vector<std::string> kept;
  CustRecord record;
  EXPECT_TRUE(file.read(cust::kAnchorKey, record).is_ok());
  std::string account;
  while (file.read_next(record).is_ok()) {
    std::string_view acct = record.raw(cust::acct_no), date = record.get(cust::wager_date);
    if (acct != account || date == "000000" || date == run_date) kept.emplace_back(record.get(cust::cust_key));
    account = acct;
  }
  return kept;
}

TEST(AccountDateWalk, MeetsWhatAFullWalkKeeps) {
  const std::vector<std::string> keys = {
      "000000000000001",                                        // the anchor
      "000126121700000", "000126122113011", "000126122213011",  // an account without a master
      "000200000000000", "000226121713011", "000226122113011", "000226122113012", "000226122213011",
      "0002000000000019",                                       // a damaged key after the master (16th byte ignored)
      "000300000000000",                                        // a master alone
      "0004      13011", "000400000000000", "000426122213011",  // a blank date sorts before the master
      "000526122213011",                                        // only later dates: met by its first record
      "0006000000001011", "000600000000000",                    // a dated-000000 record that is no master
      "\xFF\xFF\xFF\xFF" "26122113011",                         // the last possible account number
      "\xFF\xFF\xFF\xFF" "26122213011",
  };
  for (const std::string run_date : {"261221", "261217", "000000", "      ", "999999"}) {
    testing::TestOffice office;
    for (const auto& key : keys) office.put(at(key.substr(0, 15)));
    CustFile file(office.office());
    std::vector<std::string> expected = kept_by_full_walk(file, run_date);

    std::vector<std::string> met;
    CustRecord record;
    EXPECT_TRUE(file.read(cust::kAnchorKey, record).is_ok());
    AccountDateWalk walk(file, run_date);
    while (walk.next(record).is_ok()) {
      met.emplace_back(record.get(cust::cust_key));
      if (record.get(cust::wager_date) == run_date) {  // the passes rewrite as they go
        EXPECT_TRUE(file.rewrite(record).is_ok());
      }
    }
    EXPECT_EQ(met, expected) << "run date \"" << run_date << "\"";
  }
}

}  // namespace
}  // namespace tb
