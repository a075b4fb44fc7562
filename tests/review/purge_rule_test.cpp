// The purge's choice of records, from the key alone: on or before the working date goes,
// whatever the status; masters and the anchor stay; years are two digits compared as text.
#include "review/purge_rule.h"

#include <gtest/gtest.h>

namespace tb::review {
namespace {

// A record with the key given and the status given; every other byte blank.
CustRecord keyed(std::string_view key, char status = '0') {
  CustRecord record;
  record.put_raw(cust::cust_key, key);
  record.put_raw(cust::wager_status, std::string(1, status));
  return record;
}

struct PurgeCase {
  std::string_view key;
  char status;
  std::string_view working_date;
  bool purged;
  const char* comment;
};

TEST(PurgeRule, OnOrBeforeTheWorkingDateWhateverTheStatus) {
  const PurgeCase kCases[] = {
      {"100126121531011", '0', "261215", true, "the working date itself, open"},
      {"100126121431011", '9', "261215", true, "the day before, posted"},
      {"100126121631011", '0', "261215", false, "the day after stays"},
      {"100126121631011", '8', "261215", false, "the day after stays, graded too"},
      {"100126111531011", '8', "261215", true, "an earlier month, graded"},
      {"100125121631011", '5', "261215", true, "an earlier year, zero stake"},
      {"100100000000000", ' ', "261215", false, "the account master"},
      {"000000000000001", ' ', "261215", false, "the anchor"},
      {"100100000000000", ' ', "999999", false, "a master stays even at the highest date"},
      {"999826121539999", '9', "261215", true, "the last account number"},
      // No century: year 99 is the highest, year 00 the lowest.
      {"100100010131011", '0', "991215", true, "year 00 before a working date in 99"},
      {"100198123131011", '9', "991215", true, "year 98"},
      {"100199121531011", '0', "991215", true, "99/12/15 itself"},
      {"100199121631011", '0', "991215", false, "99/12/16"},
      {"100101010131011", '0', "001231", false, "year 01 after a working date in 00"},
      {"100199010131011", '8', "001231", false, "year 99 after a working date in 00"},
      {"100100123131011", '8', "001231", true, "00/12/31 itself"},
      {"100100000131011", '0', "000101", true, "a wager dated with zero month and day sorts before"},
  };
  for (const auto& c : kCases)
    EXPECT_EQ(is_purged(keyed(c.key, c.status), c.working_date), c.purged) << c.comment;
}

}  // namespace
}  // namespace tb::review
