#include "support/cli.h"

#include <algorithm>
#include <cstdio>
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

std::string output_of(const std::string& command, int* status) {
  std::string text;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return text;
  char buffer[4096];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
  int rc = pclose(pipe);
  if (status) *status = rc;
  return text;
}

std::string file_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> folder_names(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace tb::testing
