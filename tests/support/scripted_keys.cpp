/*
 * Feeds a scripted terminal and reads back what its transcript recorded. The constructor fills the
 * script before a program runs; afterwards the member readers pass the transcript to the free
 * functions, which split it into lines and search for accept headings.
 */
#include "support/scripted_keys.h"

#include <gtest/gtest.h>

namespace tb::testing {
namespace {

constexpr std::string_view kAcceptHeading = "--- accept ";

}  // namespace

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

ScriptedKeys::ScriptedKeys(const std::vector<std::string>& lines) {
  for (const auto& line : lines) script << line << '\n';
}

std::vector<std::string> ScriptedKeys::accepts() const { return accepts_of(transcript.str()); }

std::vector<std::string> ScriptedKeys::rows_at_accept(int n) const { return rows_at_accept_of(transcript.str(), n); }

std::vector<std::string> accepts_of(const std::string& transcript) {
  std::vector<std::string> found;
  for (const auto& line : lines_of(transcript)) {
    if (!line.starts_with(kAcceptHeading)) continue;
    auto at = line.find(" at ");
    // From "--- accept 2 at 5,10 width 4 ---" this keeps "at 5,10 width 4", dropping the four
    // closing characters.
    found.push_back(line.substr(at + 1, line.size() - at - 1 - std::string_view(" ---").size()));
  }
  return found;
}

std::vector<std::string> rows_at_accept_of(const std::string& transcript, int n) {
  auto lines = lines_of(transcript);
  // The " at " after the number keeps accept 1 from matching the heading of accept 10.
  std::string heading = std::string(kAcceptHeading) + std::to_string(n) + " at ";
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].starts_with(heading) && i + kRows < lines.size())
      return {lines.begin() + i + 1, lines.begin() + i + 1 + kRows};
  // A failure of the test that asked, with 24 empty rows so that its checks go on safely.
  ADD_FAILURE() << "the transcript holds no accept " << n << " (it holds " << accepts_of(transcript).size()
                << " accepts)";
  return std::vector<std::string>(kRows);
}

std::string row_of(const std::vector<std::pair<int, std::string>>& texts) {
  std::string row;
  for (const auto& [col, text] : texts) {
    // Columns count from 1, so "AB" at column 5 needs a row of 6 characters; the gap is filled
    // with blanks.
    if (row.size() < col - 1 + text.size()) row.resize(col - 1 + text.size(), ' ');
    row.replace(col - 1, text.size(), text);
  }
  // On an all-blank row npos + 1 is 0, so the whole row is erased.
  row.erase(row.find_last_not_of(' ') + 1);
  return row;
}

}  // namespace tb::testing
