// Claims on a schedule date: entries of a date share it, a settlement has it alone, and
// what stands in the way is named.
#include "common/storage/date_claim.h"

#include <gtest/gtest.h>

#include "support/test_office.h"

namespace tb::testing {
namespace {

constexpr auto kScores = DateWork::kScoreEntry, kWagers = DateWork::kWagerEntry, kSettle = DateWork::kSettlement;

// Makes two claims in turn through one Office and checks whether the second is held. The table
// covers both orders of entry against settlement, because a conflict must be found whichever work
// came first. Its last row differs in the month alone, 261221 against 261121, so a claim must tell
// dates apart by more than year and day.
TEST(DateClaim, EntriesShareADateASettlementHasItAlone) {
  struct Case {
    DateWork first;
    std::string_view first_date;
    DateWork second;
    std::string_view second_date;
    std::optional<DateWork> in_the_way;  // nothing: the second claim is held
    const char* comment;
  };
  const Case cases[] = {
      {kScores, "261221", kScores, "261221", {}, "score entry at two terminals"},
      {kScores, "261221", kWagers, "261221", {}, "score and wager entry of one date"},
      {kSettle, "261221", kScores, "261221", kSettle, "no score entry while the date is settled"},
      {kSettle, "261221", kWagers, "261221", kSettle, "no wager entry while the date is settled"},
      {kScores, "261221", kSettle, "261221", kScores, "no settlement while scores are typed"},
      {kWagers, "261221", kSettle, "261221", kWagers, "no settlement while wagers are taken"},
      {kSettle, "261221", kSettle, "261221", kSettle, "one settlement of a date at a time"},
      {kSettle, "261221", kScores, "261222", {}, "another date is free"},
      {kScores, "261222", kSettle, "261221", {}, "another date is free, the other way"},
      {kSettle, "261221", kSettle, "261121", {}, "two dates settled at once"},
  };
  for (const auto& c : cases) {
    TestOffice office;
    // Must stay a named object: a claim ends with its holder, and a temporary would be gone before
    // the second one is made.
    DateClaim first(office.office(), c.first, c.first_date);
    EXPECT_TRUE(first.held()) << c.comment;
    DateClaim second(office.office(), c.second, c.second_date);
    EXPECT_EQ(second.held(), !c.in_the_way) << c.comment;
    // The work in the way is asked for only when the second claim was refused.
    if (c.in_the_way) {
      EXPECT_EQ(second.in_the_way(), *c.in_the_way) << c.comment;
    }
  }
}

TEST(DateClaim, AClaimEndsWithItsHolderAndARefusedOneHoldsNothing) {
  TestOffice office;
  {
    // The inner block ends this claim, so the next check finds the date free again.
    DateClaim settling(office.office(), kSettle, "261221");
    ASSERT_TRUE(settling.held());
  }
  // This claim is a temporary that ends with the statement, so it cannot be what stands in the way
  // of the settlement refused below.
  EXPECT_TRUE(DateClaim(office.office(), kScores, "261221").held()) << "released when the settlement ended";

  DateClaim wagers(office.office(), kWagers, "261221");
  DateClaim refused(office.office(), kSettle, "261221");
  ASSERT_FALSE(refused.held());
  EXPECT_EQ(refused.in_the_way(), kWagers);
  // The refused claim is still alive here, so anything it had kept of the date would stop this
  // score entry.
  EXPECT_TRUE(DateClaim(office.office(), kScores, "261221").held())
      << "the refused settlement kept no part of its claim (the score entry's byte)";
  // The wager claim now belongs to the new object; if the move had dropped it, the settlement on
  // the next line would be held.
  DateClaim moved(std::move(wagers));
  EXPECT_FALSE(DateClaim(office.office(), kSettle, "261221").held()) << "a moved claim is still held";
}

}  // namespace
}  // namespace tb::testing
