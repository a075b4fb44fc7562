// The status of a file operation, in the two-character codes the programs test:
// "00" success, "10" end of file, "22" duplicate key, "23" record not found.
// A status beginning with "2" means the record does not exist (or already does).
#pragma once

#include <string_view>

namespace tb {

class FileStatus {
 public:
  static FileStatus ok() { return FileStatus("00"); }
  static FileStatus end_of_file() { return FileStatus("10"); }
  static FileStatus duplicate_key() { return FileStatus("22"); }
  static FileStatus not_found() { return FileStatus("23"); }

  std::string_view code() const { return code_; }
  bool is_ok() const { return code_[0] == '0'; }
  bool is_end() const { return code_[0] == '1'; }
  bool is_invalid_key() const { return code_[0] == '2'; }
  friend bool operator==(FileStatus a, FileStatus b) { return a.code() == b.code(); }

 private:
  explicit FileStatus(const char* code) : code_(code) {}
  const char* code_;
};

}  // namespace tb
