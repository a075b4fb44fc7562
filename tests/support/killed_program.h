// The real program run as its own process on an office file, answered line by line through
// a pipe, so that a test can kill it in the middle of a unit of work and look at the files.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/program/call_parameters.h"
#include "common/program/program.h"
#include "support/fresh_folder.h"
#include "support/process.h"
#include "support/test_office.h"

namespace tb::testing {


// 0 for a file that does not exist (yet).
std::uintmax_t size_of(const std::filesystem::path& file);
bool transcript_shows(const std::filesystem::path& transcript, std::string_view text);
// Polls until the condition holds; false when the limit passed first.
bool wait_for(const std::function<bool()>& condition, std::chrono::seconds limit = std::chrono::seconds(60));

// A unit of work killed where a test chooses, in a child process: the child's own
// connection raises SIGKILL when it changes the record of `key` in `file` (a rewrite), or
// writes any record to `file` (with no key given), before anything is committed.
void kill_when_changed(Office& office, const FileKind& file, std::string_view key = "");
// Runs `work` in a child process (which never outlives a minute); true when the child was
// killed by SIGKILL, as its kill point does.
bool killed_in_child(const std::function<void()>& work);
// `program` called with `params` on its own connection to the office at `db`, answered by
// `answers` on the scripted terminal, the clock at `now`; `arm` readies the connection
// first (a kill point).
void call_on_own_connection(const std::filesystem::path& db, const std::filesystem::path& folder,
                            std::string_view now, const Program& program, CallParameters params,
                            const std::vector<std::string>& answers, const std::function<void(Office&)>& arm = {});

class ProgramProcess {
 public:
  // `program` is the program's name and its call parameters, as on the command line.
  ProgramProcess(const std::filesystem::path& db, const std::filesystem::path& transcript,
                 const std::vector<std::string>& program);

  // Script lines, each ending in "\n".
  void type(std::string_view lines);
  // Returns whether the process was still running when killed.
  bool kill_now();

 private:
  Process process_;
};

}  // namespace tb::testing
