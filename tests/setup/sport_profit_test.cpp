/*
 * Checks that sport_profit turns one control record into wagered and won_lost figures for four
 * kinds of wager and for the sport as a whole. The tests lay 72 characters of run totals over a
 * built control record, call sport_profit once and compare its sums. No office or terminal takes
 * part.
 */
#include "setup/sport_profit.h"

#include <gtest/gtest.h>

#include "support/record_builders.h"

namespace tb::setup {
namespace {

using namespace tb::testing;

// The run totals written by offset, as settlement leaves them (signed in the last digit).
LineRecord with_run_totals(char sport, const char* totals72) {
  // The 72 characters are eight fields of nine: wagered then result for straight, total, parlay
  // and teaser, in that order.
  LineRecord control = control_record(sport);
  control.put_raw(TextField{127, 72}, totals72);
  return control;
}

TEST(SportProfit, EachKindFromItsPairAndTheSportOverAllFour) {
  //                                        str wagered  str result   tot wagered  tot result
  //                                        par wagered  par result   tea wagered  tea result
  const LineRecord control = with_run_totals('3',
                                             "000005000" "00000025p" "000000300" "00000001r"
                                             "000000090" "000000060" "000000040" "00000001p");
  // A last letter p to y is a minus sign with digit 0 to 9: 00000025p is -250 and 00000001r is
  // -12.
  const SportProfit profit = sport_profit(control);
  EXPECT_EQ(profit.of(WagerKind::kStraight).wagered, 5000);
  EXPECT_EQ(profit.of(WagerKind::kStraight).won_lost, -250);
  EXPECT_EQ(profit.of(WagerKind::kTotal).wagered, 300);
  EXPECT_EQ(profit.of(WagerKind::kTotal).won_lost, -12);
  EXPECT_EQ(profit.of(WagerKind::kParlay).wagered, 90);
  EXPECT_EQ(profit.of(WagerKind::kParlay).won_lost, 60);
  EXPECT_EQ(profit.of(WagerKind::kTeaser).wagered, 40);
  EXPECT_EQ(profit.of(WagerKind::kTeaser).won_lost, -10);
  EXPECT_EQ(profit.wagered, 5430);
  // -250 - 12 + 60 - 10 = -212.
  EXPECT_EQ(profit.won_lost, -212);
}

TEST(SportProfit, TeaserTotalsOfHockeyCountThoughNeverShown) {
  const LineRecord control = with_run_totals('7',
                                             "000000100" "000000010" "000000000" "000000000"
                                             "000000000" "000000000" "000000050" "00000002p");
  const SportProfit profit = sport_profit(control);
  EXPECT_EQ(profit.wagered, 150);
  // 10 from straights and -20 from teasers make -10.
  EXPECT_EQ(profit.won_lost, -10);
}

}  // namespace
}  // namespace tb::setup
