// The rows of the line analysis: for slot k of a game, the visiting team's half and the
// home team's half side by side with their difference, and the totals row of running
// sums under them. The line page reads the line slots (baseball: the money-line slots),
// the over/under page the total slots, the stakes of both teams summed in each half.
#pragma once

#include <string>

#include "common/records/line_record.h"
#include "review/placed_text.h"

namespace tb::review {

// One team's half of a row: who, at what line, price or total, and how much.
struct AnalysisHalf {
  std::string team_no;  // 3 columns, leading zeros as spaces; empty when no record stands there
  std::string team_name;
  std::string figure;   // the line, money line or total as shown
  Amount amount = 0;
};

struct AnalysisRow {
  AnalysisHalf left, right;
  Amount difference() const { return left.amount - right.amount; }
};

// The running sums of the rows shown, for the totals row.
struct AnalysisTotals {
  Amount left = 0, right = 0;
  void add(const AnalysisRow& row) {
    left += row.left.amount;
    right += row.right.amount;
  }
  Amount difference() const { return left - right; }
};

// The slots a page shows: the visiting team's count of slots in use, never past the
// slots its record has (a damaged count shows the slots there are).
int line_slots_shown(const LineRecord& visitor);
int money_line_slots_shown(const LineRecord& visitor);
int total_slots_shown(const LineRecord& visitor);
int baseball_total_slots_shown(const LineRecord& visitor);

// Row k (from 1). `home` is the record read after the visitor, the home team when the
// schedule is whole, any record that follows when it is not, none at the end of the file.
AnalysisRow line_row(const LineRecord& visitor, const LineRecord* home, int k);
AnalysisRow money_line_row(const LineRecord& visitor, const LineRecord* home, int k);
// Left: over stakes of both teams at the total of slot k; right: under stakes at it.
AnalysisRow over_under_row(const LineRecord& visitor, const LineRecord* home, int k);
AnalysisRow baseball_over_under_row(const LineRecord& visitor, const LineRecord* home, int k);

// The fields of a row as written: team numbers at 4 and 43, names at 9 and 48, figures
// at 19 and 58 (6), amounts at 27 and 66 (7), the difference at 74 (7). An amount wider
// than its field grows left; the fields before it give way (keep_apart).
RowTexts analysis_row_texts(const AnalysisRow& row);
// The totals row: the sums at 27 and 66 and their difference at 74.
RowTexts totals_row_texts(const AnalysisTotals& totals);

}  // namespace tb::review
