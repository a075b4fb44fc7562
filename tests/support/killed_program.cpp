#include "support/killed_program.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

namespace tb::testing {

std::uintmax_t size_of(const std::filesystem::path& file) {
  std::error_code ec;
  auto size = std::filesystem::file_size(file, ec);
  return ec ? 0 : size;
}

bool transcript_shows(const std::filesystem::path& transcript, std::string_view text) {
  std::ifstream in(transcript);
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return all.find(text) != std::string::npos;
}

bool wait_for(const std::function<bool()>& condition, std::chrono::seconds limit) {
  auto until = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return true;
}

namespace {

Command tallybook_on(const std::filesystem::path& db, const std::filesystem::path& transcript,
                     const std::vector<std::string>& program) {
  std::vector<std::string> args = {TALLYBOOK_BINARY, "--db", db.string(), "--script", "-",
                                   "--screens", transcript.string()};
  args.insert(args.end(), program.begin(), program.end());
  return {.args = args};
}

}  // namespace

ProgramProcess::ProgramProcess(const std::filesystem::path& db, const std::filesystem::path& transcript,
                               const std::vector<std::string>& program)
    : process_(tallybook_on(db, transcript, program)) {}

void ProgramProcess::type(std::string_view lines) {
  ASSERT_TRUE(process_.type(lines)) << "the program no longer reads";
}

bool ProgramProcess::kill_now() { return process_.kill_now(); }

}  // namespace tb::testing
