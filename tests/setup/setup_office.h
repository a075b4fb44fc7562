// An office for the setup tests: the seven control records of the test builders, the
// anchor, and a way to call setup with its three parameters on the scripted terminal.
#pragma once

#include <string>
#include <vector>

#include "setup/setup.h"
#include "support/office_fixtures.h"
#include "support/record_builders.h"
#include "support/scripted_keys.h"
#include "support/test_office.h"

namespace tb::testing {

inline constexpr std::string_view kSetupDate = "261221";

inline TestOffice::Run run_setup(TestOffice& office, std::string code, std::string option,
                                 const std::vector<std::string>& script, setup::SetupState* kept = nullptr) {
  setup::SetupState fresh;
  setup::SetupState& state = kept ? *kept : fresh;
  return office.run([&](Platform& p) { setup::setup(p, state, code, std::string(kSetupDate), option); }, script);
}

// The record's bytes with only `bytes` replaced at `offset`.
inline std::string with_bytes(std::string record, std::size_t offset, std::string_view bytes) {
  return record.replace(offset, bytes.size(), bytes);
}

// The seven control records as they stand, sport 1 first.
inline std::vector<std::string> all_controls(TestOffice& office) {
  std::vector<std::string> records;
  for (char s = '1'; s <= '7'; ++s) records.emplace_back(office.line(control_key(Sport(s))).bytes());
  return records;
}

// The printed file's lines (split at line advances; a page advance stays in its line).
inline std::vector<std::string> print_lines(const std::string& text) {
  std::vector<std::string> lines(1);
  for (char c : text) {
    if (c == '\n') lines.emplace_back();
    else lines.back() += c;
  }
  return lines;
}

}  // namespace tb::testing
