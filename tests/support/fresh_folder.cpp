#include "support/fresh_folder.h"

#include <random>
#include <string>

namespace tb::testing {

std::filesystem::path fresh_folder() {
  std::random_device seed;
  auto folder = std::filesystem::temp_directory_path() / ("tallybook-" + std::to_string(seed()));
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace tb::testing
