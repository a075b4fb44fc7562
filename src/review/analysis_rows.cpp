/*
 * Turns slot k of two team records into a pair of halves, and the pair into texts placed by
 * column. The visitor's record alone sets how many slots there are; the row functions then read
 * the same k from both records, and the home record may be null. On a line or money-line row each
 * half holds its own team's stakes, while on an over/under row the halves hold the over and the
 * under stakes of both teams together. The text functions place the amounts, which may grow left,
 * and call keep_apart last to settle any collision.
 */
#include "review/analysis_rows.h"

#include <algorithm>

#include "common/records/display_edit.h"
#include "common/records/wager_figures.h"

namespace tb::review {
namespace {

constexpr int kFigureWidth = 6;
constexpr int kTeamNoWidth = 3;
// The amounts and differences are only shown: every digit with its commas and minus, a
// figure wider than its seven columns keeping the last one and growing left.
constexpr NumberEdit kAmountEdit{.width = 7, .thousands = true, .is_signed = true};

PlacedText amount_at(int col, Amount amount) {
  const PlacedFigure figure = place_figure(amount, kAmountEdit, col);
  return {figure.col, figure.text};
}

// The smaller value is taken as an Amount before narrowing to int, so a huge count cannot
// overflow.
int shown(const LineRecord& visitor, DigitsField count, std::size_t slots) {
  return int(std::min<Amount>(visitor.get(count), Amount(slots)));
}

AnalysisHalf half(const LineRecord& team, std::string figure, Amount amount) {
  return {zero_suppressed(team.get(line::team_no), kTeamNoWidth), std::string(team.get(line::team_name)),
          std::move(figure), amount};
}

}  // namespace

int line_slots_shown(const LineRecord& visitor) {
  return shown(visitor, line::line_slots_used, line::kLineSlots);
}
int money_line_slots_shown(const LineRecord& visitor) {
  return shown(visitor, line::ml_slots_used, line::kMoneyLineSlots);
}
int total_slots_shown(const LineRecord& visitor) {
  return shown(visitor, line::total_slots_used, line::kTotalSlots);
}
int baseball_total_slots_shown(const LineRecord& visitor) {
  return shown(visitor, line::bb_total_slots_used, line::kBaseballTotalSlots);
}

// Without a home record the right half stays empty with amount 0, so the difference is the
// visitor's whole stake.
AnalysisRow line_row(const LineRecord& visitor, const LineRecord* home, int k) {
  auto side = [k](const LineRecord& team) {
    return half(team, line_figure(team.get(line::slot_line(k)), kFigureWidth), team.get(line::slot_line_action(k)));
  };
  return {side(visitor), home ? side(*home) : AnalysisHalf{}};
}

AnalysisRow money_line_row(const LineRecord& visitor, const LineRecord* home, int k) {
  auto side = [k](const LineRecord& team) {
    return half(team, price_figure(team.get(line::ml_price(k)), kFigureWidth), team.get(line::ml_action(k)));
  };
  return {side(visitor), home ? side(*home) : AnalysisHalf{}};
}

AnalysisRow over_under_row(const LineRecord& visitor, const LineRecord* home, int k) {
  // One action table serves both sides: entries 1 to kTotalSlots are over stakes, and the under
  // stakes of slot k stand kTotalSlots entries further on.
  const int under = k + int(line::kTotalSlots);
  auto both = [&](auto field) { return visitor.get(field) + (home ? home->get(field) : 0); };
  AnalysisRow row;
  row.left = half(visitor, total_figure(visitor.get(line::slot_total(k)), kFigureWidth), both(line::slot_total_action(k)));
  // Set before the home test, so the visitor's under stakes still reach the row and the totals
  // when no home record follows.
  row.right.amount = both(line::slot_total_action(under));
  if (home) row.right = half(*home, total_figure(home->get(line::slot_total(k)), kFigureWidth), row.right.amount);
  return row;
}

// Over and under stakes have fields of their own here, so k indexes both without an offset.
AnalysisRow baseball_over_under_row(const LineRecord& visitor, const LineRecord* home, int k) {
  auto both = [&](auto field) { return visitor.get(field) + (home ? home->get(field) : 0); };
  AnalysisRow row;
  row.left = half(visitor, total_figure(visitor.get(line::bb_total(k)), kFigureWidth), both(line::bb_over_action(k)));
  row.right.amount = both(line::bb_under_action(k));
  if (home) row.right = half(*home, total_figure(home->get(line::bb_total(k)), kFigureWidth), row.right.amount);
  return row;
}

RowTexts analysis_row_texts(const AnalysisRow& row) {
  RowTexts texts{{4, row.left.team_no}, {9, row.left.team_name}, {19, row.left.figure}, amount_at(27, row.left.amount)};
  // An empty team number marks a missing record: its columns stay blank, but the amount and
  // difference are still written. The texts must be added in column order, as keep_apart compares
  // neighbours.
  if (!row.right.team_no.empty()) {
    texts.push_back({43, row.right.team_no});
    texts.push_back({48, row.right.team_name});
    texts.push_back({58, row.right.figure});
  }
  texts.push_back(amount_at(66, row.right.amount));
  texts.push_back(amount_at(74, row.difference()));
  keep_apart(texts);
  return texts;
}

RowTexts totals_row_texts(const AnalysisTotals& totals) {
  RowTexts texts{amount_at(27, totals.left), amount_at(66, totals.right), amount_at(74, totals.difference())};
  keep_apart(texts);
  return texts;
}

}  // namespace tb::review
