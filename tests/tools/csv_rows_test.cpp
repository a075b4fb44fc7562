// The rows of a CSV file as spreadsheets write them: quoting, commas and quotes inside a
// field, CRLF, a byte-order mark, blank lines; and the line a fault stands on.
#include "tools/csv_rows.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tb {
namespace {

using Fields = std::vector<std::string>;

// Lets a CsvFault pass through to the caller, which the test of misplaced quotes relies on.
std::vector<CsvRow> rows_of(const std::string& text) {
  std::istringstream in(text);
  return read_csv_rows(in);
}

TEST(CsvRows, FieldsAsSpreadsheetsWriteThem) {
  struct Case {
    const char* comment;
    std::string text;
    Fields fields;  // of the only row
  };
  // Two rows are easy to misread: `1,,` has two commas and so three fields, the last one empty,
  // and the byte-order mark must not stay glued to the first field, or a heading `sport` would not
  // compare equal.
  const Case cases[] = {
      {"plain fields", "1,261223,501,LAKERS\n", {"1", "261223", "501", "LAKERS"}},
      {"every field quoted", "\"1\",\"261223\",\"501\",\"LAKERS\"\n", {"1", "261223", "501", "LAKERS"}},
      {"a comma inside quotes", "\"RED SOX, B\",x\n", {"RED SOX, B", "x"}},
      {"a doubled quote inside quotes", "\"THE \"\"A\"\"\",x\n", {"THE \"A\"", "x"}},
      {"spaces around unquoted fields dropped", " 1 ,  LAKERS \n", {"1", "LAKERS"}},
      {"spaces inside quotes kept", "\" RED SOX \"\n", {" RED SOX "}},
      {"empty fields, one at the end", "1,,\n", {"1", "", ""}},
      {"CRLF", "1,LAKERS\r\n", {"1", "LAKERS"}},
      {"no newline at the end", "1,LAKERS", {"1", "LAKERS"}},
      {"a byte-order mark", "\xEF\xBB\xBF" "sport,date\r\n", {"sport", "date"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.comment);
    auto rows = rows_of(c.text);
    ASSERT_EQ(rows.size(), 1u) << c.comment;
    EXPECT_EQ(rows[0].fields, c.fields) << c.comment;
    EXPECT_EQ(rows[0].line_no, 1) << c.comment;
  }
}

TEST(CsvRows, BlankLinesAreSkippedAndRowsKeepTheirLine) {
  auto rows = rows_of("a,b\r\n\r\n   \r\nc,d\r\n\"e\nf\",g\r\nh,i\n");
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].line_no, 1);
  EXPECT_EQ(rows[1].line_no, 4);
  EXPECT_EQ(rows[1].fields, (Fields{"c", "d"}));
  EXPECT_EQ(rows[2].line_no, 5) << "a quoted field over two lines counts from where it starts";
  EXPECT_EQ(rows[2].fields, (Fields{"e\nf", "g"}));
  EXPECT_EQ(rows[3].line_no, 7);
}

TEST(CsvRows, AQuoteOutOfPlaceIsRefusedWithItsLine) {
  struct Case {
    const char* comment;
    std::string text;
    int line_no;
  };
  const Case cases[] = {
      {"a quote inside an unquoted field", "a,b\nLAK\"ERS,x\n", 2},
      {"text after the closing quote", "a,b\nc,d\n\"LAKERS\"X,y\n", 3},
      {"a quote never closed", "a,b\n\"LAKERS,x\nc,d\n", 2},
  };
  for (const auto& c : cases) {
    try {
      // Returning at all is the failure. It is recorded without leaving the loop, so the remaining
      // cases still run.
      rows_of(c.text);
      ADD_FAILURE() << c.comment << ": read";
    } catch (const CsvFault& fault) {
      EXPECT_EQ(fault.line_no, c.line_no) << c.comment << ": " << fault.why;
    }
  }
}

}  // namespace
}  // namespace tb
