/*
 * Passes a held claim straight through, and otherwise shows what has the date open and waits for
 * the operator before returning false.
 */
#include "common/screen/claim_message.h"

#include "common/screen/message.h"

namespace tb {
namespace {

// Indexed by the integer value of in_the_way(), so the rows must keep the order of its values.
constexpr Message kClaimedBy[] = {
    {{1, "Scores Being Entered For This Date", Emphasis::kAlert}, {36, "... Enter to Continue", Emphasis::kBright}, 58},
    {{1, "Wagers Being Entered For This Date", Emphasis::kAlert}, {36, "... Enter to Continue", Emphasis::kBright}, 58},
    {{1, "This Date Is Being Settled", Emphasis::kAlert}, {28, "... Enter to Continue", Emphasis::kBright}, 50},
};

}  // namespace

bool claim_held_or_told(Terminal& terminal, const DateClaim& claim) {
  if (claim.held()) return true;
  show_and_wait(terminal, kClaimedBy[int(claim.in_the_way())]);
  return false;
}

}  // namespace tb
