#include "common/printer.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <stdexcept>

namespace tb {
namespace {

constexpr std::size_t kPrintWidth = 80;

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

}  // namespace

PrintJob::PrintJob(const std::filesystem::path& file) : file_(file), out_(file, std::ios::binary) {
  if (!out_) throw std::runtime_error("cannot open the printer file " + file.string());
}

PrintJob::~PrintJob() { close(); }

// Only the line and page advances move the paper: a control byte in the text (a name
// brought in from outside) prints as a blank.
void PrintJob::write_text(std::string_view line) {
  std::string text(line.substr(0, kPrintWidth));
  for (char& c : text)
    if (std::iscntrl(static_cast<unsigned char>(c))) c = ' ';
  text.erase(text.find_last_not_of(' ') + 1);
  out_ << text;
  line_open_ = true;
}

void PrintJob::write_advances(char advance, int n) {
  if (n <= 0) return;
  out_ << std::string(n, advance);
  line_open_ = advance != '\n';
}

void PrintJob::write_then_advance(std::string_view line, int n) {
  write_text(line);
  write_advances('\n', n);
}

void PrintJob::advance_then_write(int n, std::string_view line) {
  write_advances('\n', n);
  write_text(line);
}

void PrintJob::new_page() {
  write_text("");
  write_advances('\f', 1);
}

void PrintJob::close() {
  if (!out_.is_open()) return;
  if (line_open_) out_ << '\n';
  out_.close();
}

// YYMMDD-HHMMSS-NNN-what.txt, NNN counting the jobs of that second from 001: the files of
// a print directory list in the order they were printed.
PrintJob Printer::open(std::string_view what) const {
  std::filesystem::create_directories(directory_);
  std::string stamp = clock_.yymmdd() + "-" + clock_.hhmmss() + "-";
  std::string job_no = std::to_string(jobs_printed(directory_, stamp) + 1);
  job_no.insert(0, job_no.size() < 3 ? 3 - job_no.size() : 0, '0');
  last_job_ = directory_ / (stamp + job_no + "-" + file_name_part(what) + ".txt");
  return PrintJob(last_job_);
}

}  // namespace tb
