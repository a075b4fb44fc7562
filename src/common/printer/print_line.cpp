/*
 * Overwrites the line in place; a column below 1 writes nothing, because its index wraps past the
 * width.
 */
#include "common/printer/print_line.h"

namespace tb {

PrintLine& PrintLine::at(int col, std::string_view text) {
  for (std::size_t i = 0; i < text.size() && col - 1 + i < text_.size(); ++i) text_[col - 1 + i] = text[i];
  return *this;
}

}  // namespace tb
