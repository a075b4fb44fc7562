// A print line of 80 columns built field by field: each text is written at its column
// (counted from 1, as the reports count them) over a line of spaces.
#pragma once

#include <string>
#include <string_view>

namespace tb {

class PrintLine {
 public:
  PrintLine() : text_(80, ' ') {}
  // Writes `text` from column `col`; what would pass column 80 is cut off.
  PrintLine& at(int col, std::string_view text);
  const std::string& text() const { return text_; }
  operator std::string_view() const { return text_; }

 private:
  std::string text_;
};

}  // namespace tb
