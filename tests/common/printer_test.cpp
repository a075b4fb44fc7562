#include "common/printer.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/test_office.h"

namespace tb {
namespace {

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
         job.write_then_advance("HEAD", 2);
         job.advance_then_write(1, "  101 HAWKS     98");
         job.new_page();
         job.advance_then_write(1, "HEAD");
       },
       "HEAD\n\n\n  101 HAWKS     98\f\nHEAD\n", "a new page: a blank line, then a form feed"},
      {[](PrintJob& job) { job.new_page(); }, "\f\n", "a job ending on a page advance ends with a newline too"},
      {[](PrintJob&) {}, "", "a job that printed nothing stays empty"},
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
  third = office.printer().open("final-scores").file();
  EXPECT_EQ(first, office.folder() / "print" / "261222-103000-001-final-scores.txt");
  EXPECT_EQ(second, office.folder() / "print" / "261222-103000-002-account-balances----x.txt")
      << "the report's name never leaves the print directory";
  EXPECT_EQ(third.filename(), "261222-103000-003-final-scores.txt") << "a job never writes over another";
  EXPECT_EQ(office.printed(), (std::vector<std::string>{"ONE\n", "TWO\n", ""})) << "listed in the order printed";
}

}  // namespace
}  // namespace tb
