#include "common/printer.h"

#include <stdexcept>

namespace tb {

PrintJob::PrintJob(const std::filesystem::path& file) : file_(file), out_(file, std::ios::binary) {
  if (!out_) throw std::runtime_error("cannot open the printer file " + file.string());
}

PrintJob::~PrintJob() { close(); }

void PrintJob::write_text(std::string_view line) {
  std::string text(line.substr(0, 80));
  text.erase(text.find_last_not_of(' ') + 1);
  out_ << text;
}

void PrintJob::write_then_advance(std::string_view line, int n) {
  write_text(line);
  out_ << std::string(n, '\n');
}

void PrintJob::advance_then_write(int n, std::string_view line) {
  out_ << std::string(n, '\n');
  write_text(line);
}

void PrintJob::new_page() {
  write_then_advance("", 1);
  out_ << '\f';
}

void PrintJob::close() {
  if (out_.is_open()) out_.close();
}

PrintJob Printer::open(std::string_view what) const {
  std::filesystem::create_directories(directory_);
  std::string stem = "20" + clock_.yymmdd() + "-" + clock_.hhmmss() + "-" + std::string(what);
  std::filesystem::path file = directory_ / (stem + ".txt");
  for (int n = 2; std::filesystem::exists(file); ++n)
    file = directory_ / (stem + "-" + std::to_string(n) + ".txt");
  return PrintJob(file);
}

}  // namespace tb
