// Runs the command line in this process with pinned settings, as `tallybook` would run.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tb::testing {

struct CliResult {
  int status;
  std::string out, err;
};

// The clock is pinned at 26/12/22 10:30; no setting comes from the environment.
CliResult cli(const std::vector<std::string>& args, const std::string& input = "");

// The whole of a file's bytes, or "" when it does not exist.
std::string file_bytes(const std::filesystem::path& path);
// The names in a folder, sorted.
std::vector<std::string> folder_names(const std::filesystem::path& folder);

}  // namespace tb::testing
