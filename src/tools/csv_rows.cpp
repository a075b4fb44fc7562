#include "tools/csv_rows.h"

#include <csv.h>

#include <algorithm>
#include <new>
#include <string_view>

namespace tb {
namespace {

// libcsv hands over each field and each end of row; the rows are collected here with the
// line each started on. The file is fed a line at a time, so the line being fed is the line
// a field comes from.
class RowCollector {
 public:
  RowCollector() {
    // Strict: a quote inside an unquoted field, or after the closing quote, is a fault.
    if (csv_init(&parser_, CSV_STRICT | CSV_STRICT_FINI) != 0) throw std::bad_alloc();
  }
  ~RowCollector() { csv_free(&parser_); }
  RowCollector(const RowCollector&) = delete;
  RowCollector& operator=(const RowCollector&) = delete;

  void feed(int line_no, const std::string& line) {
    // A row starts on a line that begins outside quotes; libcsv hands a field over only
    // once it ends, so a quoted field over several lines is counted from its first.
    if (!inside_quotes_) row_start_ = line_no;
    if (std::count(line.begin(), line.end(), '"') % 2 != 0) inside_quotes_ = !inside_quotes_;
    if (csv_parse(&parser_, line.data(), line.size(), on_field, on_row_end, this) != line.size())
      throw CsvFault{line_no, fault_text()};
  }
  std::vector<CsvRow> finish() {
    if (csv_fini(&parser_, on_field, on_row_end, this) != 0)
      throw CsvFault{row_start_, "a quoted field is never closed"};
    return std::move(rows_);
  }

 private:
  static void on_field(void* text, std::size_t length, void* self) {
    auto& collector = *static_cast<RowCollector*>(self);
    if (collector.row_.fields.empty()) collector.row_.line_no = collector.row_start_;
    collector.row_.fields.push_back(text ? std::string(static_cast<const char*>(text), length) : std::string());
  }
  static void on_row_end(int, void* self) {
    auto& collector = *static_cast<RowCollector*>(self);
    collector.rows_.push_back(std::move(collector.row_));
    collector.row_ = {};
  }
  std::string fault_text() {
    if (csv_error(&parser_) == CSV_EPARSE)
      return "a quote out of place (a quoted field ends at its closing quote; a quote inside it is written twice)";
    return csv_strerror(csv_error(&parser_));
  }

  csv_parser parser_;
  std::vector<CsvRow> rows_;
  CsvRow row_{};
  int row_start_ = 0;
  bool inside_quotes_ = false;
};

}  // namespace

std::vector<CsvRow> read_csv_rows(std::istream& in) {
  RowCollector collector;
  std::string line;
  for (int line_no = 1; std::getline(in, line); ++line_no) {
    // A spreadsheet saving as CSV may put a UTF-8 byte-order mark before the first row.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (line_no == 1 && line.starts_with(kByteOrderMark)) line.erase(0, kByteOrderMark.size());
    line += '\n';
    collector.feed(line_no, line);
  }
  return collector.finish();
}

}  // namespace tb
