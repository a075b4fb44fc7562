/*
 * Checks the printer by the files it leaves behind. A test sets up its own TestOffice, opens a
 * PrintJob by report name and drives it with writes and advances, then compares the bytes, name,
 * permissions or absence of the file. A job ends either through close(), which returns a
 * PrintedJob with the outcome, or by leaving its scope, so contents are read back only after that.
 * last_job() and failed_jobs() give a second view of how a job ended.
 */
#include "common/printer/printer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <fstream>
#include <thread>

#include "support/test_office.h"

namespace tb {
namespace {

using ::testing::HasSubstr;

// Reads through the stream buffer, so blanks, newlines and form feeds arrive unskipped; formatted
// extraction would drop them. A file that cannot be opened reads as an empty string, not as an
// error.
std::string contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct PrintCase {
  std::function<void(PrintJob&)> report;
  const char* bytes;
  const char* comment;
};

TEST(Printer, JobIsRenderedByteForByteInTheOrderWritten) {
  const std::string padded = "FINAL SCORES" + std::string(68, ' ');
  const std::string too_long = std::string(80, 'x') + "LOST";
  const PrintCase cases[] = {
      {[&](PrintJob& job) { job.write_then_advance(padded); }, "FINAL SCORES\n",
       "trailing spaces removed, one line advance"},
      {[](PrintJob& job) { job.write_then_advance("A", 3); }, "A\n\n\n", "write, then advance 3"},
      {[](PrintJob& job) { job.advance_then_write(2, "B"); }, "\n\nB\n",
       "advance 2, then write; the last line ends with a newline at the close"},
      {[](PrintJob& job) {
         // HEAD and its two advances give "HEAD\n\n", and the advance of 1 adds the third newline
         // before the score line. new_page() adds only the form feed, straight after 98; the next
         // advance of 1 puts a newline ahead of the second HEAD, and the close ends that line.
         job.write_then_advance("HEAD", 2);
         job.advance_then_write(1, "  101 HAWKS     98");
         job.new_page();
         job.advance_then_write(1, "HEAD");
       },
       "HEAD\n\n\n  101 HAWKS     98\f\nHEAD\n", "a new page: a blank line, then a form feed"},
      {[](PrintJob& job) { job.new_page(); }, "\f\n", "a job ending on a page advance ends with a newline too"},
      {[&](PrintJob& job) { job.write_then_advance(too_long); }, nullptr, "a print line is 80 characters"},
      {[](PrintJob& job) { job.write_then_advance("    "); }, "\n", "a blank line is an empty line"},
      {[](PrintJob& job) { job.write_then_advance("CUBS\nSOX\fX\rY\x7F"); }, "CUBS SOX X Y\n",
       "a control byte in a name is a blank: only the advances move the paper"},
  };
  for (const auto& c : cases) {
    testing::TestOffice office;
    PrintJob job = office.printer().open("final-scores");
    c.report(job);
    job.close();
    std::string expected = c.bytes ? c.bytes : std::string(80, 'x') + "\n";
    EXPECT_EQ(contents(job.file()), expected) << c.comment;
  }
}

// The clock stands at 2612221030, so all three names begin 261222-103000, the seconds being 00.
// The number that follows runs on across reports: final-scores gets 001, the other report 002, and
// final-scores then 003.
TEST(Printer, EveryJobIsANewFileNamedForWhenAndWhat) {
  testing::TestOffice office("2612221030");
  std::filesystem::path first, second, third;
  {
    PrintJob job = office.printer().open("final-scores");
    job.write_then_advance("ONE");
    first = job.file();
  }
  {
    PrintJob job = office.printer().open("account balances/../x");
    job.write_then_advance("TWO");
    second = job.file();
  }
  {
    PrintJob job = office.printer().open("final-scores");
    job.write_then_advance("THREE");
    third = job.file();
  }
  EXPECT_EQ(first, office.folder() / "print" / "261222-103000-001-final-scores.txt");
  EXPECT_EQ(second, office.folder() / "print" / "261222-103000-002-account-balances----x.txt")
      << "the report's name never leaves the print directory";
  EXPECT_EQ(third.filename(), "261222-103000-003-final-scores.txt") << "a job never writes over another";
  EXPECT_EQ(office.printed(), (std::vector<std::string>{"ONE\n", "TWO\n", "THREE\n"})) << "listed in the order printed";
}

TEST(Printer, JobsOfOneSecondAtSeveralTerminalsNeverShareAFile) {
  // Each terminal has its own printer on the office's one print folder; every job of the
  // same second counts the files before it and may count the same number as another.
  testing::TestOffice office("2612221030");
  constexpr int kTerminals = 8, kJobsEach = 10;
  // Holds the threads back until all eight have built their printer, so their first jobs open at
  // nearly the same moment. Without it an early thread could finish before the last one starts,
  // and no number would be contested.
  std::atomic<int> ready{0};
  std::vector<std::thread> terminals;
  for (int t = 0; t < kTerminals; ++t)
    terminals.emplace_back([&, t] {
      Printer printer(office.folder() / "print", office.clock());
      ++ready;
      while (ready < kTerminals) std::this_thread::yield();
      for (int j = 0; j < kJobsEach; ++j) {
        PrintJob job = printer.open("final-scores");
        job.write_then_advance("TERMINAL " + std::to_string(t) + " JOB " + std::to_string(j));
      }
    });
  for (auto& terminal : terminals) terminal.join();
  std::vector<std::string> printed = office.printed();
  // The order among the threads differs from run to run, so both lists are sorted. 8 x 10 = 80
  // texts must each be found exactly once; a lost or overwritten job makes the lists differ.
  std::sort(printed.begin(), printed.end());
  std::vector<std::string> expected;
  for (int t = 0; t < kTerminals; ++t)
    for (int j = 0; j < kJobsEach; ++j) expected.push_back("TERMINAL " + std::to_string(t) + " JOB " + std::to_string(j) + "\n");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(printed, expected) << "every job is on file, each in its own file";
}

// Leaving the scope without a write ends the job with neither a file nor a failure. The two
// together tell an unused job from a failed one, which has no file either but does have its
// failure set.
TEST(Printer, AJobThatPrintedNothingLeavesNoFile) {
  testing::TestOffice office;
  std::filesystem::path file;
  {
    PrintJob job = office.printer().open("final-scores");
    file = job.file();
  }
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_TRUE(office.printed().empty());
  ASSERT_TRUE(office.printer().last_job());
  EXPECT_FALSE(office.printer().last_job()->file) << "the printer tells that nothing was printed";
  EXPECT_FALSE(office.printer().last_job()->failure);
}

TEST(Printer, TheLastJobNamesItsFile) {
  testing::TestOffice office;
  PrintJob job = office.printer().open("account-balances");
  job.write_then_advance("TOTAL");
  const PrintedJob& end = job.close();
  ASSERT_TRUE(end.file);
  EXPECT_EQ(*end.file, office.folder() / "print" / "261222-103000-001-account-balances.txt");
  ASSERT_TRUE(office.printer().last_job());
  EXPECT_EQ(office.printer().last_job()->file, end.file);
}

TEST(Printer, AJobFileIsTheOwnersOnly) {
  testing::TestOffice office;
  PrintJob job = office.printer().open("account-balances");
  job.write_then_advance("1001 SMITH");
  // Looked up before the close, so the file has to be the owner's alone while it is being written,
  // not just at the end. The comparison is for equality, so an execute bit or any group or other
  // bit fails it.
  auto permissions = std::filesystem::status(job.file()).permissions();
  EXPECT_EQ(permissions & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
      << "customer names and balances are read by the office alone";
}

TEST(Printer, APrintFolderThatCannotBeUsedEndsTheJobFailedAndPrintsNothing) {
  testing::TestOffice office;
  std::ofstream(office.folder() / "print") << "a file where the print folder belongs";
  PrintJob job = office.printer().open("final-scores");
  job.write_then_advance("HAWKS");
  const PrintedJob& end = job.close();
  EXPECT_EQ(end.failure, "Print Folder Not Usable");
  EXPECT_FALSE(end.file);
  EXPECT_THAT(end.detail, HasSubstr((office.folder() / "print").string()));
  EXPECT_EQ(office.printer().failed_jobs().size(), 1u);
}

TEST(Printer, AFullDiskEndsTheJobFailedAndLeavesNoCutReport) {
  testing::TestOffice office;
  std::filesystem::path file;
  PrintedJob end;
  {
    // The file may grow to 1000 bytes only: the next write fails as on a full disk.
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    rlimit small = before;
    // Only the soft limit goes down. The hard limit stays as it was, so an unprivileged process
    // may raise the soft one again afterwards.
    small.rlim_cur = 1000;
    // Growing a file past RLIMIT_FSIZE raises SIGXFSZ, which by default kills the process.
    // Ignored, it leaves the write to fail with an error that the job can report.
    auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    PrintJob job = office.printer().open("account-balances");
    file = job.file();
    for (int i = 0; i < 200; ++i) job.write_then_advance(std::string(79, 'x') + "!");
    end = job.close();
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, old_handler);
  }
  EXPECT_EQ(end.failure, "Disk Full");
  EXPECT_FALSE(end.file);
  EXPECT_FALSE(std::filesystem::exists(file)) << "a cut report is no report";
  EXPECT_THAT(end.detail, HasSubstr(file.string()));
  EXPECT_EQ(office.printer().failed_jobs().size(), 1u);
}

}  // namespace
}  // namespace tb
