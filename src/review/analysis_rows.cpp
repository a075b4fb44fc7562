#include "review/analysis_rows.h"

#include <algorithm>

#include "review/figures.h"

namespace tb::review {
namespace {

constexpr int kFigureWidth = 6;
constexpr int kAmountWidth = 7;

int shown(const LineRecord& visitor, DigitsField count, std::size_t slots) {
  return int(std::min<Amount>(visitor.get(count), Amount(slots)));
}

AnalysisHalf half(const LineRecord& team, std::string figure, Amount amount) {
  return {std::string(team.raw(line::team_no)), std::string(team.get(line::team_name)), std::move(figure), amount};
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
  const int under = k + int(line::kTotalSlots);
  auto both = [&](auto field) { return visitor.get(field) + (home ? home->get(field) : 0); };
  AnalysisRow row;
  row.left = half(visitor, total_figure(visitor.get(line::slot_total(k)), kFigureWidth), both(line::slot_total_action(k)));
  row.right.amount = both(line::slot_total_action(under));
  if (home) row.right = half(*home, total_figure(home->get(line::slot_total(k)), kFigureWidth), row.right.amount);
  return row;
}

AnalysisRow baseball_over_under_row(const LineRecord& visitor, const LineRecord* home, int k) {
  auto both = [&](auto field) { return visitor.get(field) + (home ? home->get(field) : 0); };
  AnalysisRow row;
  row.left = half(visitor, total_figure(visitor.get(line::bb_total(k)), kFigureWidth), both(line::bb_over_action(k)));
  row.right.amount = both(line::bb_under_action(k));
  if (home) row.right = half(*home, total_figure(home->get(line::bb_total(k)), kFigureWidth), row.right.amount);
  return row;
}

RowTexts analysis_row_texts(const AnalysisRow& row) {
  RowTexts texts{{4, row.left.team_no}, {9, row.left.team_name}, {19, row.left.figure},
                 {27, shown_amount(row.left.amount, kAmountWidth)}};
  if (!row.right.team_no.empty()) {
    texts.push_back({43, row.right.team_no});
    texts.push_back({48, row.right.team_name});
    texts.push_back({58, row.right.figure});
  }
  texts.push_back({66, shown_amount(row.right.amount, kAmountWidth)});
  texts.push_back({74, shown_amount(row.difference(), kAmountWidth)});
  return texts;
}

RowTexts totals_row_texts(const AnalysisTotals& totals) {
  return {{27, shown_amount(totals.left, kAmountWidth)},
          {66, shown_amount(totals.right, kAmountWidth)},
          {74, shown_amount(totals.difference(), kAmountWidth)}};
}

}  // namespace tb::review
