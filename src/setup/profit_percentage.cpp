#include "setup/profit_percentage.h"

namespace tb::setup {
namespace {

constexpr Amount kPercentageField = 10'000;  // 999.9: three integer digits and one decimal

}  // namespace

Amount percentage_tenths(Amount a, Amount b) {
  if (b == 0) return 0;
  const Amount scaled = a * 1000;  // percent in tenths
  Amount quotient = scaled / b, remainder = scaled % b;
  const Amount magnitude_twice = remainder < 0 ? -2 * remainder : 2 * remainder;
  if (magnitude_twice >= (b < 0 ? -b : b)) quotient += (scaled < 0) == (b < 0) ? 1 : -1;
  return quotient % kPercentageField;
}

}  // namespace tb::setup
