// review run on the scripted terminal for its tests, and the screen rows as they stood.
#pragma once

#include <string>
#include <vector>

#include "review/review.h"
#include "support/scripted_keys.h"
#include "support/test_office.h"

namespace tb::testing {

inline constexpr std::string_view kReviewDate = "261222";

inline TestOffice::Run run_review(TestOffice& office, std::string sport, std::string mode,
                                  const std::vector<std::string>& script, std::string date = std::string(kReviewDate)) {
  return office.run([&](Platform& p) { review::review(p, CallParameters{"  ", date, sport, mode}); }, script);
}

// Row `r` (1 to 24) while accept `n` waited.
inline std::string row_at(const TestOffice::Run& run, int n, int r) { return rows_at_accept_of(run.transcript, n)[r - 1]; }

}  // namespace tb::testing
