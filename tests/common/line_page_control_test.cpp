// The page of the setup reports: 60 lines, every line printed after its advance, and a
// line that would pass line 60 goes to a new page under the headings printed again.
#include <gtest/gtest.h>

#include <fstream>

#include "common/printer/page_control.h"
#include "support/test_office.h"

namespace tb {
namespace {

std::string contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A report whose headings are "T" and "C" (advance 3 each) and whose lines are "L1", "L2"...,
// each after advancing `advance` lines.
std::string report(int lines, int advance) {
  testing::TestOffice office;
  std::filesystem::path file;
  {
    PrintJob job = office.printer().open("pages");
    file = job.file();
    LinePageControl page(job, [&page] {
      page.print(3, "T");
      page.print(3, "C");
    });
    page.begin();
    for (int i = 1; i <= lines; ++i) page.print(advance, "L" + std::to_string(i));
    page.end();
  }
  return contents(file);
}

std::string advances(int n) { return std::string(n, '\n'); }

TEST(LinePageControl, SixtyLinesAPageWithTheHeadingsOnTopOfEach) {
  const std::string headings = advances(3) + "T" + advances(3) + "C";
  std::string first_page = headings;
  for (int i = 1; i <= 53; ++i) first_page += "\nL" + std::to_string(i);
  // The headings take lines 4 and 7, L1 to L53 lines 8 to 60; L54 would be line 61.
  // The job ends on its page advance; the file closes with a newline as every print file does.
  EXPECT_EQ(report(53, 1), first_page + "\f\n") << "53 lines fill the page exactly: no page is started";
  EXPECT_EQ(report(54, 1), first_page + "\f" + headings + "\nL54\f\n") << "the 54th line goes under new headings";
  // With advances of 2: lines 9, 11, ... 59 hold L1 to L26; L27 would be line 61.
  std::string doubled = headings;
  for (int i = 1; i <= 26; ++i) doubled += "\n\nL" + std::to_string(i);
  EXPECT_EQ(report(27, 2), doubled + "\f" + headings + "\n\nL27\f\n");
}

}  // namespace
}  // namespace tb
