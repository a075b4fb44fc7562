// A screen test kept as two files side by side: NAME.script, the lines the operator types,
// one per accept, and NAME.screens, the transcript the program must write for them (every
// accept with its 24 rows, then "--- return ---", the rows and the parameters handed back),
// exactly as `tallybook --script NAME.script --screens FILE PROGRAM PARAM...` writes it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "support/test_office.h"

namespace tb::testing {

// Runs the program of that name on the office through the command line's own run, with
// `stem`.script typed, and compares its transcript with `stem`.screens line by line.
::testing::AssertionResult transcript_matches(TestOffice& office, std::string_view program,
                                              const std::vector<std::string>& params,
                                              const std::filesystem::path& stem);

}  // namespace tb::testing
