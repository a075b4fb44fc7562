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

// The fields of a row in column order, written onto a cleared row: each loses its blank
// columns, and where a figure grown left reaches the field before it, that field moves
// left to leave one blank column between them, and so on leftwards, so that two figures
// never read as one.
void keep_apart(RowTexts& texts);

// The fields written on their row, in normal intensity.
inline void put_row(Terminal& terminal, int row, const RowTexts& texts) {
  for (const PlacedText& text : texts) terminal.put(row, text.col, text.text);
}

}  // namespace tb::review
