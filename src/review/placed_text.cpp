/*
 * Tidies one row's fields before they are written, dropping blank ones and shifting the rest left
 * where they would touch.
 */
#include "review/placed_text.h"

#include <algorithm>

namespace tb::review {
namespace {

// The text without the blanks around it, its column moved to its first character.
PlacedText trimmed(const PlacedText& placed) {
  const std::size_t first = placed.text.find_first_not_of(' ');
  if (first == std::string::npos) return {placed.col, ""};
  const std::size_t last = placed.text.find_last_not_of(' ');
  return {placed.col + int(first), placed.text.substr(first, last - first + 1)};
}

}  // namespace

void keep_apart(RowTexts& texts) {
  RowTexts kept;
  for (const PlacedText& placed : texts)
    if (PlacedText text = trimmed(placed); !text.text.empty()) kept.push_back(std::move(text));
  // Runs right to left because a field that moves may then reach its own left neighbour. With a
  // figure at 26, the field before must end by 24: seven characters at 19 end at 25, so they move
  // to 18.
  for (std::size_t i = kept.size(); i-- > 1;) {
    PlacedText& before = kept[i - 1];
    const int last_col = before.col + int(before.text.size()) - 1;
    const int room_up_to = kept[i].col - 2;
    if (last_col > room_up_to) before.col = std::max(1, before.col - (last_col - room_up_to));
  }
  texts = std::move(kept);
}

}  // namespace tb::review
