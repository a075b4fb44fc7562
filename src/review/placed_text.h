// A text and the column it is written at: the fields of one row of review's screens.
#pragma once

#include <string>
#include <vector>

#include "common/screen/terminal.h"

namespace tb::review {

struct PlacedText {
  int col;
  std::string text;
};

using RowTexts = std::vector<PlacedText>;

// The fields written on their row, in normal intensity.
inline void put_row(Terminal& terminal, int row, const RowTexts& texts) {
  for (const PlacedText& text : texts) terminal.put(row, text.col, text.text);
}

}  // namespace tb::review
