/*
 * Replays a typed script through a program and compares the screens it writes with the kept ones,
 * line by line. The stem names both the script and the expected screens. A failure to find or run
 * the program is reported as such, before any comparison.
 */
#include "support/golden_transcript.h"

#include <fstream>
#include <sstream>

#include "support/cli.h"
#include "support/scripted_keys.h"
#include "tools/program_run.h"
#include "tools/programs.h"

namespace tb::testing {

::testing::AssertionResult transcript_matches(TestOffice& office, std::string_view program,
                                              const std::vector<std::string>& params,
                                              const std::filesystem::path& stem) {
  const Program* called = find_program(program);
  if (!called) return ::testing::AssertionFailure() << "no program " << program;
  const std::filesystem::path script = stem.string() + ".script", expected = stem.string() + ".screens";
  // Written into the office's own folder under the same file name, so the kept screens are not
  // overwritten.
  const std::filesystem::path written = office.folder() / (stem.filename().string() + ".screens");
  ProgramRun run{office.db_path(), office.folder() / "print", script.string(), written.string(), params};
  std::istringstream no_input;
  std::ostringstream err;
  if (run_program(*called, run, office.clock(), no_input, err) != 0)
    return ::testing::AssertionFailure() << "the program did not return: " << err.str();
  const auto want = lines_of(file_bytes(expected)), got = lines_of(file_bytes(written));
  // Runs to the longer of the two, so a missing or extra line fails too: with 3 lines expected and
  // 4 written, the last pass compares (nothing) with the fourth. Only the first difference is
  // reported.
  for (std::size_t i = 0; i < std::max(want.size(), got.size()); ++i) {
    const std::string w = i < want.size() ? want[i] : "(nothing)", g = i < got.size() ? got[i] : "(nothing)";
    if (w != g)
      return ::testing::AssertionFailure() << expected.filename() << " line " << i + 1 << "\n  expected: [" << w
                                           << "]\n  written:  [" << g << "]";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace tb::testing
