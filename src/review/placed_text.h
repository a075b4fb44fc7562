// A text and the column it is written at: the fields of one row of review's screens.
#pragma once

#include <string>
#include <vector>

namespace tb::review {

struct PlacedText {
  int col;
  std::string text;
};

using RowTexts = std::vector<PlacedText>;

}  // namespace tb::review
