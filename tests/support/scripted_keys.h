// A scripted terminal fed with the given lines, one per accept, and what its transcript
// says about each accept: where it stood and the screen while it waited.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "common/screen/scripted_terminal.h"

namespace tb::testing {

struct ScriptedKeys {
  explicit ScriptedKeys(const std::vector<std::string>& lines);

  // "at ROW,COL width W" of every accept, in order.
  std::vector<std::string> accepts() const;
  // The 24 rows as they stood while accept `n` (from 1) waited; a transcript without that
  // accept fails the test (and gives 24 empty rows).
  std::vector<std::string> rows_at_accept(int n) const;

  std::stringstream script, transcript;
  ScriptedTerminal terminal{script, &transcript};
};

// A transcript's lines, without their line ends.
std::vector<std::string> lines_of(const std::string& text);

// The same, read from any scripted terminal's transcript.
std::vector<std::string> accepts_of(const std::string& transcript);
std::vector<std::string> rows_at_accept_of(const std::string& transcript, int n);

// A row built from texts at their columns, trailing spaces removed (as row_text gives it).
std::string row_of(const std::vector<std::pair<int, std::string>>& texts);

}  // namespace tb::testing
