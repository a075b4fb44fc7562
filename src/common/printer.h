// The line printer LPT1:. Every print job, from open to close, becomes a new text file in
// the office's print directory, named for when (YYMMDD-HHMMSS and the job's number within
// that second) and what was printed. Lines are the 80-character print lines with trailing
// spaces removed; a line advance is a newline and a page advance a form feed, written in
// exactly the order the report asks for them. A job that ends within a line or after a page
// advance gets a closing newline, so the file ends as a text file does.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "common/clock.h"

namespace tb {

class PrintJob {
 public:
  PrintJob(const std::filesystem::path& file);
  PrintJob(PrintJob&&) = default;
  ~PrintJob();

  // write, then advance n lines
  void write_then_advance(std::string_view line, int n = 1);
  // advance n lines, then write
  void advance_then_write(int n, std::string_view line);
  // a new page: a blank line, then a page advance
  void new_page();
  void close();
  const std::filesystem::path& file() const { return file_; }

 private:
  void write_text(std::string_view line);
  void write_advances(char advance, int n);
  std::filesystem::path file_;
  std::ofstream out_;
  bool line_open_ = false;  // text written since the last advance
};

class Printer {
 public:
  Printer(std::filesystem::path directory, const Clock& clock) : directory_(std::move(directory)), clock_(clock) {}
  // Opens LPT1: for one report; `what` names it in the file name ("final-scores").
  PrintJob open(std::string_view what) const;
  const std::filesystem::path& directory() const { return directory_; }
  // The file of the job opened last; empty before the first.
  const std::filesystem::path& last_job() const { return last_job_; }

 private:
  std::filesystem::path directory_;
  const Clock& clock_;
  mutable std::filesystem::path last_job_;  // opening a job is what a report does with a const printer
};

}  // namespace tb
