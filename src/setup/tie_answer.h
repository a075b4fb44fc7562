// The collect-on-ties answer: "C" collects (the flag is stored as "Y"), "N" does not;
// the capital letters only, every other answer asks again.
#pragma once

#include <optional>

namespace tb::setup {

std::optional<char> collect_flag(char answer);

}  // namespace tb::setup
