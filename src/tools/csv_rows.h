// The rows of a CSV file as spreadsheets save it, read by libcsv: fields quoted or not
// ("RED SOX", a comma or a doubled quote inside the quotes), spaces around an unquoted
// field dropped, lines ended by LF or CRLF, blank lines skipped.
#pragma once

#include <istream>
#include <string>
#include <vector>

namespace tb {

struct CsvRow {
  int line_no;  // the line the row starts on, counted from 1
  std::vector<std::string> fields;
};

// A quote out of place, or a quoted field the file never closes: the line it stands on.
struct CsvFault {
  int line_no;
  std::string why;
};

// Every row of the file; throws CsvFault.
std::vector<CsvRow> read_csv_rows(std::istream& in);

}  // namespace tb
