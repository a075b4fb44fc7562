// What the storage knows of one of the office's files: its name, its record length and its
// key length (0 for a sequential file). Each file's kind is declared once, beside its
// record layout.
#pragma once

#include <cstddef>
#include <string_view>

namespace tb {

// How many files an office keeps (office_files.h lists them).
inline constexpr std::size_t kOfficeFileCount = 7;

struct FileKind {
  std::string_view name;
  std::size_t record_length;
  std::size_t key_length;  // 0: sequential
  int number;              // its place among the office's files, 0 to kOfficeFileCount - 1
  // A file the office gained after offices were already in use: an office made before it
  // has none, and gets it, empty, when it is next opened.
  bool added_when_missing = false;
};

}  // namespace tb
