// A folder of its own under the system's temporary folder, for an office that is no test
// office's: a program run in its own process, a benchmark's office.
#pragma once

#include <filesystem>

namespace tb::testing {

std::filesystem::path fresh_folder();

}  // namespace tb::testing
