#include "support/fresh_folder.h"

#include <stdlib.h>

#include <cerrno>
#include <iostream>
#include <random>
#include <string>
#include <system_error>

namespace tb::testing {

std::filesystem::path fresh_folder() {
  std::random_device seed;
  auto folder = std::filesystem::temp_directory_path() / ("tallybook-" + std::to_string(seed()));
  std::filesystem::create_directories(folder);
  return folder;
}

FreshFolder::FreshFolder() {
  std::string name = (std::filesystem::temp_directory_path() / "tallybook-XXXXXX").string();
  if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp " + name);
  path_ = name;
}

FreshFolder::~FreshFolder() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
  if (ec) std::cerr << "the temporary folder " << path_ << " stays: " << ec.message() << "\n";
}

}  // namespace tb::testing
