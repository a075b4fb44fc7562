// Where the lines of one account's activity go. Each wager line goes two rows below the
// line before it (the first on row 7), each leg of a parlay or teaser on the next row; a
// record passed over takes no row. A wager line on row 15 or below, or a leg line on row
// 16 or below, fills the page: the display pauses after it, the rows are cleared and the
// counting starts again, the next wager on row 7 (after a leg: the next leg on row 8, the
// next wager on row 9). The legs of a wager that filled the page go on from row 8 of the
// new page, as after a leg: never above row 7, onto rows the next account does not clear.
#pragma once

#include <algorithm>

namespace tb::review {

class ActivityRows {
 public:
  struct Place {
    int row;
    bool page_full;  // pause after this line, clear the rows, then go on
  };

  // Every account starts a fresh page.
  ActivityRows() = default;

  Place wager() { return advance(2, kLastWagerRow, kWagerRestart); }
  Place leg() {
    row_ = std::max(row_, kLegRestart);
    return advance(1, kLastLegRow, kLegRestart);
  }

 private:
  static constexpr int kStart = 5;
  static constexpr int kLastWagerRow = 14;
  static constexpr int kWagerRestart = 5;
  static constexpr int kLastLegRow = 15;
  static constexpr int kLegRestart = 7;

  Place advance(int step, int last, int restart) {
    row_ += step;
    const Place place{row_, row_ > last};
    if (place.page_full) row_ = restart;
    return place;
  }

  int row_ = kStart;
};

}  // namespace tb::review
