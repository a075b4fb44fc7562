// The temporary folder of a test: new each time, under TMPDIR, and gone with everything in
// it when it goes out of scope.
#include "support/fresh_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

namespace tb::testing {
namespace {

using ::testing::StartsWith;

// Points TMPDIR at a folder of the test's own, so the parent of the new folders is known exactly.
TEST(FreshFolder, EachIsNewAndEmptyUnderTheTemporaryFolder) {
  const char* was = getenv("TMPDIR");
  // Copied at once, because setenv may invalidate the text getenv returned. Afterwards the pointer
  // only tells whether TMPDIR was set.
  const std::string before = was ? was : "";
  FreshFolder tmpdir;
  ASSERT_EQ(setenv("TMPDIR", tmpdir.path().c_str(), 1), 0);
  {
    // The inner block removes both folders before tmpdir, which holds them, goes.
    FreshFolder first, second;
    EXPECT_NE(first.path(), second.path());
    for (const FreshFolder* folder : {&first, &second}) {
      EXPECT_EQ(folder->path().parent_path(), tmpdir.path());
      EXPECT_THAT(folder->path().filename().string(), StartsWith("tallybook-"));
      EXPECT_TRUE(std::filesystem::is_directory(folder->path()));
      EXPECT_TRUE(std::filesystem::is_empty(folder->path())) << folder->path();
    }
  }
  // An unset TMPDIR must be unset again, not left as an empty string.
  if (was) setenv("TMPDIR", before.c_str(), 1);
  else unsetenv("TMPDIR");
}

TEST(FreshFolder, GoesWithAllItHoldsAtTheEndOfItsScope) {
  std::filesystem::path path;
  {
    FreshFolder folder;
    path = folder.path();
    // A nested folder with a file in it shows that the removal goes all the way down.
    std::filesystem::create_directories(folder / "print" / "jobs");
    // The unnamed stream closes at the end of the statement, so the file is complete before the
    // folder goes.
    std::ofstream(folder / "print" / "jobs" / "261222-103000-001-account-balances.txt") << "a report\n";
    std::ofstream(folder / "office.db") << "an office\n";
  }
  EXPECT_FALSE(std::filesystem::exists(path)) << path;
}

}  // namespace
}  // namespace tb::testing
