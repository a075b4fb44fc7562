/*
 * Builds an office for one test, fills and reads its files, and runs programs against it on a
 * scripted terminal. The run methods all end in run_program, which types the script, calls the
 * test's hook before each accept and collects the screen and transcript. They differ in the office
 * they pass, in whether there is a hook, and in what becomes of a storage failure. The file
 * helpers open a file object for the one call, so nothing is held open between a test's own reads
 * and a program's run.
 */
#include "support/test_office.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "common/records/office_files.h"
#include "common/storage/sequential_file.h"

namespace tb::testing {
namespace {

// The scripted terminal that lets the test act while an accept waits.
class HookedTerminal : public ScriptedTerminal {
 public:
  HookedTerminal(std::istream& script, std::ostream* transcript, const std::function<void(int)>& before_accept)
      : ScriptedTerminal(script, transcript), before_accept_(before_accept) {}

 protected:
  std::string read_field(const Field& field) override {
    // Accepts are numbered from 1, hence the + 1. The hook runs before the base class takes the
    // script line, so its changes to the office are in place when the program gets its answer.
    if (before_accept_) before_accept_(accepts() + 1);
    return ScriptedTerminal::read_field(field);
  }

 private:
  // A reference, so the function must outlive the terminal. It does in run_program, where the
  // caller's argument lasts until the call returns, even one made from nullptr.
  const std::function<void(int)>& before_accept_;
};

// A script that runs out is an ordinary outcome and sets script_ended. A StorageError is passed on
// to the test unless keep_storage_failure is set; then its text goes into the run.
TestOffice::Run run_program(Office& office, const Printer& printer, const Clock& clock,
                       const std::function<void(Platform&)>& program, const std::vector<std::string>& script,
                       const std::function<void(int)>& before_accept, bool keep_storage_failure = false) {
  std::stringstream lines, transcript;
  for (const auto& line : script) lines << line << '\n';
  HookedTerminal terminal(lines, &transcript, before_accept);
  Platform platform{office, terminal, printer, clock};
  TestOffice::Run result;
  try {
    program(platform);
  } catch (const ScriptEnded&) {
    result.script_ended = true;
  } catch (const StorageError& e) {
    if (!keep_storage_failure) throw;
    result.storage_failure = e.what();
  }
  // The terminal and streams live outside the try block, so the screen and transcript are also
  // collected when an exception ended the program.
  result.screen = terminal.screen();
  result.transcript = transcript.str();
  return result;
}

}  // namespace

std::vector<std::string> records_of(Office& office, const FileKind& kind) {
  IndexedFile file(office, kind);
  std::vector<char> buffer(file.record_length());
  std::vector<std::string> records;
  while (file.read_next(buffer.data()).is_ok()) records.emplace_back(buffer.data(), buffer.size());
  return records;
}

std::vector<std::vector<std::string>> every_record(Office& office) {
  std::vector<std::vector<std::string>> files;
  for (const FileKind* kind : kOfficeFiles) {
    // A key length of 0 marks a sequential file, which IndexedFile's key order does not apply to.
    if (kind->key_length > 0) {
      files.push_back(records_of(office, *kind));
      continue;
    }
    SequentialFile file(office, *kind);
    std::string buffer(kind->record_length, ' ');
    // This reference stays valid because files does not grow again until the next pass of the
    // loop.
    std::vector<std::string>& records = files.emplace_back();
    while (file.read(buffer.data()).is_ok()) records.push_back(buffer);
  }
  return files;
}

// Members are made in the order the class declares them: the folder or database must exist before
// db_ names it, and db_ before Office::create uses it.
TestOffice::TestOffice(std::string_view now)
    :
#ifdef TALLYBOOK_TEST_ON_SERVER
      db_(database_.address()),
#else
      db_(folder_ / "office.db"),
#endif
      clock_(Clock::fixed(now)),
      printer_(folder_ / "print", clock_),
      office_(std::make_unique<Office>(Office::create(db_))) {}

void TestOffice::put(const LineRecord& record) {
  LineFile file(*office_);
  // ASSERT_TRUE returns from put alone: the failure is recorded, but the calling test goes on.
  ASSERT_TRUE(file.write(record).is_ok()) << "duplicate LINEFILE key " << record.get(line::line_key);
}

void TestOffice::put(const CustRecord& record) {
  CustFile file(*office_);
  ASSERT_TRUE(file.write(record).is_ok()) << "duplicate CUSTFILE key " << record.get(cust::cust_key);
}

void TestOffice::put(const PitcherRecord& record) {
  PitcherFile file(*office_);
  ASSERT_TRUE(file.write(record).is_ok()) << "duplicate PITCHERS key";
}

LineRecord TestOffice::line(std::string_view key) {
  LineFile file(*office_);
  LineRecord record;
  // EXPECT_TRUE lets the function go on, so after a missing key the caller gets the record as it
  // stood after the failed read.
  EXPECT_TRUE(file.read(key, record).is_ok()) << "no LINEFILE record " << key;
  return record;
}

CustRecord TestOffice::cust(std::string_view key) {
  CustFile file(*office_);
  CustRecord record;
  EXPECT_TRUE(file.read(key, record).is_ok()) << "no CUSTFILE record " << key;
  return record;
}

bool TestOffice::has_cust(std::string_view key) {
  CustFile file(*office_);
  CustRecord record;
  return file.read(key, record).is_ok();
}

TestOffice::Run TestOffice::run(const std::function<void(Platform&)>& program,
                                const std::vector<std::string>& script) {
  return run_program(*office_, printer_, clock_, program, script, nullptr);
}

TestOffice::Run TestOffice::run(const std::function<void(Platform&)>& program, const std::vector<std::string>& script,
                                const std::function<void(int)>& before_accept) {
  return run_program(*office_, printer_, clock_, program, script, before_accept);
}

TestOffice::Run TestOffice::run_on(Office& office, const std::function<void(Platform&)>& program,
                                   const std::vector<std::string>& script,
                                   const std::function<void(int)>& before_accept) {
  return run_program(office, printer_, clock_, program, script, before_accept, true);
}

TestOffice::Run TestOffice::run_elsewhere(const std::function<void(Platform&)>& program,
                                          const std::vector<std::string>& script) {
  // A second Office on the same db_, closed on return. Called from a before_accept hook, it acts
  // while the first program is still waiting.
  Office elsewhere = Office::open(db_);
  return run_program(elsewhere, printer_, clock_, program, script, nullptr);
}

std::vector<std::string> TestOffice::printed() const {
  std::vector<std::filesystem::path> files;
  if (std::filesystem::exists(folder_ / "print"))
    for (const auto& entry : std::filesystem::directory_iterator(folder_ / "print")) files.push_back(entry.path());
  // Directory iteration has no fixed order; sorting by path makes the result repeatable.
  std::sort(files.begin(), files.end());
  std::vector<std::string> texts;
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    texts.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return texts;
}

}  // namespace tb::testing
