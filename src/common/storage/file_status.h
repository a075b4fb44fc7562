// The status of a file operation, in the two-character codes the programs test:
// "00" success, "10" end of file, "22" duplicate key, "23" record not found.
// A status beginning with "2" means the record does not exist (or already does).
// A status cannot be dropped unseen: where the office's rules go on whatever the file
// said, the call says so with `.not_tested()`.
#pragma once

#include <string_view>

namespace tb {

class [[nodiscard]] FileStatus {
 public:
  static FileStatus ok() { return FileStatus("00"); }
  static FileStatus end_of_file() { return FileStatus("10"); }
  static FileStatus duplicate_key() { return FileStatus("22"); }
  static FileStatus not_found() { return FileStatus("23"); }

  std::string_view code() const { return code_; }
  bool is_ok() const { return code_[0] == '0'; }
  bool is_end() const { return code_[0] == '1'; }
  bool is_invalid_key() const { return code_[0] == '2'; }
  // The office's rule goes on whatever the status was.
  void not_tested() const {}
  friend bool operator==(FileStatus a, FileStatus b) { return a.code() == b.code(); }

 private:
  explicit FileStatus(const char* code) : code_(code) {}
  const char* code_;
};

}  // namespace tb
