/*
 * Makes the folder in the constructor and removes it with its contents in the destructor.
 */
#include "support/fresh_folder.h"

#include <stdlib.h>

#include <cerrno>
#include <iostream>
#include <string>
#include <system_error>

namespace tb::testing {

FreshFolder::FreshFolder() {
  std::string name = (std::filesystem::temp_directory_path() / "tallybook-XXXXXX").string();
  // mkdtemp writes the chosen letters over the six X in place, so name then holds the real path.
  if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp " + name);
  path_ = name;
}

FreshFolder::~FreshFolder() {
  // The error code keeps remove_all from throwing out of a destructor; a failure is only reported.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
  if (ec) std::cerr << "the temporary folder " << path_ << " stays: " << ec.message() << "\n";
}

}  // namespace tb::testing
