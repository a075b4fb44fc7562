// What the storage knows of one of the office's files: its name, its record length and its
// key length (0 for a sequential file). Each file's kind is declared once, beside its
// record layout.
#pragma once

#include <cstddef>
#include <string_view>

namespace tb {

struct FileKind {
  std::string_view name;
  std::size_t record_length;
  std::size_t key_length;  // 0: sequential
  int number;              // its place among the office's files, 0 to 5
};

}  // namespace tb
