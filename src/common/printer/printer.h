// The line printer LPT1:. Every print job, from open to close, becomes a new text file in
// the office's print directory, named for when (YYMMDD-HHMMSS and the job's number within
// that second) and what was printed. Lines are the 80-character print lines with trailing
// spaces removed; a line advance is a newline and a page advance a form feed, written in
// exactly the order the report asks for them. A job that ends within a line or on a page
// advance gets a closing newline, so the file ends as a text file does.
//
// A job's file is created for it alone (readable by the owner only: the reports carry
// customer names and balances) and never takes the place of another job's file. Every
// write and the close are checked: a job that could not be put on file whole says so, and
// a job that printed nothing leaves no file behind.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/records/clock.h"

namespace tb {

class Printer;

// How a job ended: the file it printed (none when it printed nothing or could not start)
// and, when the report is not on file whole, what went wrong.
struct PrintedJob {
  std::optional<std::filesystem::path> file;
  std::optional<std::string> failure;  // for the operator: "Disk Full", "Print Folder Not Usable", ...
  std::string detail;                  // the path and the system's reason, for standard error
};

class PrintJob {
 public:
  PrintJob(PrintJob&& other) noexcept;
  PrintJob& operator=(PrintJob&&) = delete;
  ~PrintJob();

  // write, then advance n lines
  void write_then_advance(std::string_view line, int n = 1);
  // advance n lines, then write
  void advance_then_write(int n, std::string_view line);
  // a new page: a blank line, then a page advance
  void new_page();
  // Ends the job (once; later calls return the same end).
  const PrintedJob& close();
  // The job's file while it is open (empty when it could not be created).
  const std::filesystem::path& file() const { return file_; }

 private:
  friend class Printer;
  PrintJob(const Printer& printer, std::filesystem::path file, int fd, std::string failure, std::string detail);
  void write_text(std::string_view line);
  void put(std::string_view bytes);
  void flush();
  void fail(std::string failure, int error);

  const Printer* printer_;
  std::filesystem::path file_;
  int fd_;
  std::string pending_;
  bool printed_anything_ = false;
  bool line_open_ = false;  // bytes written since the last line advance
  std::optional<PrintedJob> ended_;
  std::optional<std::string> failure_;
  std::string detail_;
};

class Printer {
 public:
  Printer(std::filesystem::path directory, const Clock& clock) : directory_(std::move(directory)), clock_(clock) {}
  // Opens LPT1: for one report; `what` names it in the file name ("final-scores"). A print
  // directory that cannot be used gives a job that prints nothing and ends failed.
  PrintJob open(std::string_view what) const;
  const std::filesystem::path& directory() const { return directory_; }

  // The end of the last job closed, for the menu to say what a function printed.
  const std::optional<PrintedJob>& last_job() const { return last_job_; }
  // Every job of this run that was not put on file whole, oldest first.
  const std::vector<PrintedJob>& failed_jobs() const { return failed_jobs_; }

 private:
  friend class PrintJob;
  void job_ended(const PrintedJob& job) const;
  std::filesystem::path directory_;
  const Clock& clock_;
  // What was printed is the printer's log, not its setting: a job records its end here
  // through the printer the programs hold as their (unchangeable) output device.
  mutable std::optional<PrintedJob> last_job_;
  mutable std::vector<PrintedJob> failed_jobs_;
};

}  // namespace tb
