#include "common/printer/printer.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace tb {
namespace {

constexpr std::size_t kPrintWidth = 80;
// Lines are gathered and written in blocks of about this size.
constexpr std::size_t kWriteBlock = 64 * 1024;
constexpr mode_t kOwnerOnly = 0600;

// The report's name as it may stand in a file name: letters, digits and "-" only.
std::string file_name_part(std::string_view what) {
  std::string part(what);
  for (char& c : part)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '-';
  return part;
}

// The jobs already printed in this second, counted from the files that carry its stamp.
int jobs_printed(const std::filesystem::path& directory, const std::string& stamp) {
  int jobs = 0;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    std::string name = entry.path().filename().string();
    if (name.starts_with(stamp)) jobs = std::max(jobs, std::atoi(name.c_str() + stamp.size()));
  }
  return jobs;
}

std::string three_digits(int n) {
  std::string digits = std::to_string(n);
  digits.insert(0, digits.size() < 3 ? 3 - digits.size() : 0, '0');
  return digits;
}

// A file that cannot grow, for want of room or of the size the system allows it.
std::string failure_of(int error) {
  return error == ENOSPC || error == EDQUOT || error == EFBIG ? "Disk Full" : "Write Error";
}

}  // namespace

PrintJob::PrintJob(const Printer& printer, std::filesystem::path file, int fd, std::string failure, std::string detail)
    : printer_(&printer), file_(std::move(file)), fd_(fd), detail_(std::move(detail)) {
  if (!failure.empty()) failure_ = std::move(failure);
}

PrintJob::PrintJob(PrintJob&& other) noexcept
    : printer_(other.printer_),
      file_(std::move(other.file_)),
      fd_(std::exchange(other.fd_, -1)),
      pending_(std::move(other.pending_)),
      printed_anything_(other.printed_anything_),
      line_open_(other.line_open_),
      ended_(std::exchange(other.ended_, PrintedJob{})),
      failure_(std::move(other.failure_)),
      detail_(std::move(other.detail_)) {}

PrintJob::~PrintJob() { close(); }

void PrintJob::fail(std::string failure, int error) {
  if (failure_) return;
  failure_ = std::move(failure);
  detail_ = "the print job " + file_.string() + " is not complete: " + std::strerror(error);
}

void PrintJob::flush() {
  std::string_view rest = pending_;
  while (!rest.empty() && fd_ >= 0 && !failure_) {
    ssize_t n = ::write(fd_, rest.data(), rest.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      fail(failure_of(n < 0 ? errno : ENOSPC), n < 0 ? errno : ENOSPC);
      break;
    }
    rest.remove_prefix(std::size_t(n));
  }
  pending_.clear();
}

void PrintJob::put(std::string_view bytes) {
  if (bytes.empty()) return;
  printed_anything_ = true;
  line_open_ = bytes.back() != '\n';
  pending_ += bytes;
  if (pending_.size() >= kWriteBlock) flush();
}

// Only the line and page advances move the paper: a control byte in the text (a name
// brought in from outside) prints as a blank.
void PrintJob::write_text(std::string_view line) {
  std::string text(line.substr(0, kPrintWidth));
  for (char& c : text)
    if (std::iscntrl(static_cast<unsigned char>(c))) c = ' ';
  text.erase(text.find_last_not_of(' ') + 1);
  put(text);
}

void PrintJob::write_then_advance(std::string_view line, int n) {
  write_text(line);
  put(std::string(std::max(n, 0), '\n'));
}

void PrintJob::advance_then_write(int n, std::string_view line) {
  put(std::string(std::max(n, 0), '\n'));
  write_text(line);
}

void PrintJob::new_page() {
  write_text("");
  put("\f");
}

const PrintedJob& PrintJob::close() {
  if (ended_) return *ended_;
  // The last line ends as a text file's does, after a line of text or a page advance alike.
  if (line_open_) put("\n");
  flush();
  if (fd_ >= 0 && ::close(fd_) != 0) fail(failure_of(errno), errno);
  PrintedJob end{std::nullopt, failure_, detail_};
  std::error_code ignored;
  // A job that printed nothing is no report, and a cut report is none either: neither
  // leaves a file that could be taken for one.
  if (fd_ >= 0) {
    if (printed_anything_ && !failure_) end.file = file_;
    else std::filesystem::remove(file_, ignored);
  }
  fd_ = -1;
  ended_ = end;
  if (printer_) printer_->job_ended(end);
  return *ended_;
}

// YYMMDD-HHMMSS-NNN-what.txt, NNN counting the jobs of that second from 001: the files of
// a print directory list in the order they were printed. Two jobs started in the same
// second at two terminals may count the same number: the file is created only where none
// stands, and the next number is taken when one does.
PrintJob Printer::open(std::string_view what) const {
  const std::string stamp = clock_.yymmdd() + "-" + clock_.hhmmss() + "-";
  const std::string name = "-" + file_name_part(what) + ".txt";
  try {
    std::filesystem::create_directories(directory_);
    for (int job_no = jobs_printed(directory_, stamp) + 1;; ++job_no) {
      std::filesystem::path file = directory_ / (stamp + three_digits(job_no) + name);
      int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kOwnerOnly);
      if (fd >= 0) return PrintJob(*this, file, fd, "", "");
      if (errno != EEXIST)
        throw std::filesystem::filesystem_error("open", file, std::error_code(errno, std::generic_category()));
    }
  } catch (const std::filesystem::filesystem_error& e) {
    return PrintJob(*this, {}, -1, "Print Folder Not Usable",
                    "cannot print into " + directory_.string() + ": " + e.code().message());
  }
}

void Printer::job_ended(const PrintedJob& job) const {
  last_job_ = job;
  if (job.failure) failed_jobs_.push_back(job);
}

}  // namespace tb
