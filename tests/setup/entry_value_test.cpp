/*
 * Checks how typed text becomes the number a field stores. Digits before the point are kept from
 * the right, digits after it from the left, each to the count the field has, and other characters
 * are passed over.
 */
#include "setup/entry_value.h"

#include <gtest/gtest.h>

namespace tb::setup {
namespace {

struct EntryCase {
  const char* typed;
  EntryDigits digits;
  // LAY is held in tenths, so 110 means 11.0; the other two fields hold whole numbers.
  Amount stored;
  const char* comment;
};

// A typed 110 is three integer digits for a field of two: the first 1 goes, 10 is left, and with a
// zero decimal that stores 100.
TEST(EntryValue, TypedTextReadAsTheFieldsDigits) {
  const EntryCase cases[] = {
      {"11", kLayEntry, 110, "a whole LAY: 11.0"},
      {"11.0", kLayEntry, 110, "the same with its decimal"},
      {"9.5", kLayEntry, 95, "one integer digit: 09.5"},
      {"110", kLayEntry, 100, "a third integer digit drops the high-order one: 10.0"},
      {".5", kLayEntry, 5, "a fraction alone: 00.5"},
      {"10.55", kLayEntry, 105, "a second decimal is dropped, not rounded"},
      {" 1 1", kLayEntry, 110, "spaces are ignored, not read as zeros (11.0, not 01.0)"},
      {"1.2.3", kLayEntry, 12, "a second point is ignored: the fraction goes on"},
      {"", kLayEntry, 0, "nothing typed stores zero"},
      {"10", kTakeEntry, 10, "TK as typed"},
      {"10.9", kTakeEntry, 10, "a fraction typed for TK is dropped"},
      {"260", kTakeEntry, 60, "TK keeps its two low-order digits"},
      {"1,500", kImbalanceEntry, 1500, "the thousands comma is ignored"},
      {"1500", kImbalanceEntry, 1500, "the same without it"},
      {"-2,500", kImbalanceEntry, 2500, "a sign is no part of an imbalance amount"},
      {"1234567", kImbalanceEntry, 234567, "only the six rightmost integer digits"},
      {"999.99", kImbalanceEntry, 999, "the fraction of an amount is dropped"},
  };
  for (const auto& c : cases) EXPECT_EQ(entry_value(c.typed, c.digits), c.stored) << c.comment;
}

}  // namespace
}  // namespace tb::setup
