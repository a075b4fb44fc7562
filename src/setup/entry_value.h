// How setup reads a value typed into an odds or imbalance field: the digits are taken, a
// decimal point starts the fraction, every other character (spaces, a thousands comma,
// a sign) is ignored. The field keeps only its own digits: integer digits beyond its
// width on the left are dropped ("110" typed as a LAY of two integer digits is 10.0) and
// fraction digits beyond its decimals are dropped (a fraction typed for TK is lost).
#pragma once

#include <string_view>

#include "common/records/number_forms.h"

namespace tb::setup {

struct EntryDigits {
  int whole;     // integer digits the field holds
  int decimals;  // digits after its implied point
};

inline constexpr EntryDigits kLayEntry{2, 1};        // 99V9, stored in tenths
inline constexpr EntryDigits kTakeEntry{2, 0};       // 99
inline constexpr EntryDigits kImbalanceEntry{6, 0};  // 999999, whole currency units

// The value typed, in units of the field's last digit (tenths for LAY).
Amount entry_value(std::string_view typed, EntryDigits digits);

}  // namespace tb::setup
