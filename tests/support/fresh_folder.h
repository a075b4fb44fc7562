// A folder of its own under the system's temporary folder (TMPDIR, else /tmp), for a test
// office, a program run in its own process or a benchmark's office. mkdtemp makes it new,
// never one that stood there already; it goes, with all it holds, when it goes out of scope,
// however the test that made it ends.
#pragma once

#include <filesystem>

namespace tb::testing {

class FreshFolder {
 public:
  FreshFolder();
  FreshFolder(const FreshFolder&) = delete;
  FreshFolder& operator=(const FreshFolder&) = delete;
  ~FreshFolder();

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace tb::testing
