/*
 * Checks the bytes of one listing record, built from a wager and its account's name.
 */
#include "setup/listing_extract.h"

#include <gtest/gtest.h>

#include "support/record_builders.h"

namespace tb::setup {
namespace {

using namespace tb::testing;

TEST(ListingExtract, TheWagersFieldsAndTheMastersName) {
  // The negative amount shows its sign in the last digit: 001500 becomes 00150p.
  CustRecord wager = straight_bet({.acct_no = 1234}, '3', 17, -35, -1500);
  wager.set(cust::entry_time, 945);
  EXPECT_EQ(listing_record(wager, "SMITH").bytes(), "0945" "1234" "SMITH     " "STR" "00150p" "017" "TEAM017");
}

}  // namespace
}  // namespace tb::setup
