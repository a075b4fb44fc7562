// The ledger's tests: games of a schedule date, the ledger run on the scripted terminal and
// what it showed and printed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ledger/ledger.h"
#include "support/record_builders.h"
#include "support/scripted_keys.h"
#include "support/test_office.h"

namespace tb::testing {

inline constexpr std::string_view kDate = kRunDate;

// Games of one sport and date: teams first, first+1, ... named TEAM101 and so on.
inline void put_games(TestOffice& office, char sport, int first_team, int games) {
  for (int t = first_team; t < first_team + 2 * games; ++t) office.put(team(sport, t, "TEAM" + std::to_string(t)));
}

inline TestOffice::Run run_ledger(TestOffice& office, std::string code, std::string sport, std::string mode,
                                  const std::vector<std::string>& script, std::string date = std::string(kDate)) {
  return office.run([&](Platform& p) { ledger::ledger(p, {code, date, sport, mode}); }, script);
}

// The screen row as text (trailing spaces removed).
inline std::string row(const TestOffice::Run& run, int r) { return run.screen.row_text(r); }

// The printed file's lines (split at line advances; a page advance stays in its line).
inline std::vector<std::string> printed_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : text) {
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  lines.push_back(line);
  return lines;
}

}  // namespace tb::testing
