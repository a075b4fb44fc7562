/*
 * Names a temporary folder with a random number, so that test processes running side by side are
 * unlikely to share one.
 */
#include "support/real_programs.h"

#include <random>
#include <string>

namespace tb::testing {

std::filesystem::path fresh_folder(const std::string& prefix) {
  std::random_device seed;
  auto folder = std::filesystem::temp_directory_path() / (prefix + std::to_string(seed()));
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace tb::testing
