/*
 * Calls run_command_line on string streams, so a test gets the status and both outputs as values,
 * and reads back the files a command left.
 */
#include "support/cli.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "tools/command_line.h"

namespace tb::testing {

CliResult cli(const std::vector<std::string>& args, const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out, err;
  Settings settings{"", "", "2612221030"};
  int status = run_command_line(args, settings, in, out, err);
  return {status, out.str(), err.str()};
}

std::string file_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened gives an iterator already at its end, hence the empty string.
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> folder_names(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  // The order of a directory_iterator is unspecified; sorting lets tests compare whole lists.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace tb::testing
