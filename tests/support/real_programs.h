// For the tests that run the real program in processes of its own: a folder that is no
// test office's, and waiting for what a running program shows.
#pragma once

#include <chrono>
#include <filesystem>
#include <thread>

namespace tb::testing {

// A new folder under the temporary directory, named `prefix` and a random number.
std::filesystem::path fresh_folder(const std::string& prefix);

// Waits until `condition` holds, or `limit` has passed (then false).
template <class Condition>
bool wait_for(Condition condition, std::chrono::seconds limit = std::chrono::seconds(60)) {
  auto until = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return true;
}

}  // namespace tb::testing
