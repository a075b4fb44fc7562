// The profit and loss ("15" with any option but "B" and "C"): on the screen, what the
// office has taken and won or lost per sport and wager type, from the run totals that
// settlement adds into the sport control records. Nothing is printed or written.
#include <array>

#include "common/records/display_edit.h"
#include "common/screen/field_entry.h"
#include "common/screen/screen_conventions.h"
#include "setup/control_records.h"
#include "setup/profit_forms.h"
#include "setup/profit_percentage.h"
#include "setup/reports.h"
#include "setup/setup_header.h"
#include "setup/sport_profit.h"

namespace tb::setup {
namespace {

constexpr int kSummaryTotalRow = 22;
constexpr int kWageredCol = 18;
constexpr int kOfTotalCol = 40;
constexpr int kWonLostCol = 47;
constexpr int kOfWageredCol = 62;
constexpr Amount kWholeTotal = 1000;  // 100.0 percent, in tenths

// Indexed by int(kind), so the order must follow the values of WagerKind.
constexpr std::string_view kKindNames[] = {"STR", "TOT", "PAR", "TEA"};

// A sport of a by-type page: its first row; baseball and hockey show no teasers.
struct TypeRows {
  Sport sport;
  int first_row;
};
// A blank sport fills the unused third place of a page and is skipped when the page is drawn. On
// the last page sport 5 takes rows 10 to 13, baseball 15 to 17 and hockey 19 to 21, which leaves
// one empty row between them.
constexpr std::array<std::array<TypeRows, 3>, 3> kPages = {{
    {{{Sport('1'), 10}, {Sport('2'), 16}, {Sport(' '), 0}}},
    {{{Sport('3'), 10}, {Sport('4'), 16}, {Sport(' '), 0}}},
    {{{Sport('5'), 10}, {kBaseball, 15}, {kHockey, 19}}},
}};

void draw_header(SetupCall& call, std::string_view title) {
  Terminal& t = call.terminal();
  setup_header(t, call.sched_date, centred(title, 13));
  t.put(7, 20, "WAGERED (Cum)", Emphasis::kBright);
  t.put(6, 42, "% of", Emphasis::kBright);
  t.put(7, 41, "TOTAL", Emphasis::kBright);
  t.put(7, 56, "W/L", Emphasis::kBright);
  t.put(6, 64, "% of", Emphasis::kBright);
  t.put(7, 63, "WAGERED", Emphasis::kBright);
}

// Every second row: index 0 is on row 9 and index 6 on row 21, just above the totals on row 22.
int summary_row(Sport sport) { return 9 + 2 * sport.index(); }

void put_amount(Terminal& t, int row, int col, Amount amount) {
  const PlacedFigure figure = profit_amount_figure(amount, col);
  // The figure's own column is used, not `col`, because a sum too wide for its field starts
  // further left.
  t.put(row, figure.col, figure.text);
}

// The seven sports' figures, read once; a missing record counts as nothing taken.
std::array<SportProfit, Sport::kCount> read_profits(LineFile& lines) {
  std::array<SportProfit, Sport::kCount> profits{};
  LineRecord control;
  for (Sport sport : kSports)
    if (lines.read(control_key(sport), control).is_ok()) profits[sport.index()] = sport_profit(control);
  return profits;
}

void show_summary(SetupCall& call, const std::array<SportProfit, Sport::kCount>& profits) {
  Terminal& t = call.terminal();
  draw_header(call, "PROFIT/LOSS");
  Amount wagered = 0, won_lost = 0;
  for (Sport sport : kSports) {
    const SportProfit& p = profits[sport.index()];
    const int row = summary_row(sport);
    t.put(row, 12, sport.code_text());
    put_amount(t, row, kWageredCol, p.wagered);
    put_amount(t, row, kWonLostCol, p.won_lost);
    // A loss of 50 on 200 wagered is -250 tenths, shown as -25.0; a sport with nothing wagered
    // shows 0.0.
    t.put(row, kOfWageredCol, percentage_text(percentage_tenths(p.won_lost, p.wagered)));
    wagered += p.wagered;
    won_lost += p.won_lost;
  }
  put_amount(t, kSummaryTotalRow, kWageredCol, wagered);
  // A second pass, because each sport's share needs the office total that the first loop has just
  // added up. With 200 of 800 wagered the share is 250 tenths, 25.0.
  for (Sport sport : kSports)
    t.put(summary_row(sport), kOfTotalCol, percentage_text(percentage_tenths(profits[sport.index()].wagered, wagered)));
  // Written as a constant, not added up from the shares, which are rounded one by one: three equal
  // sports show 33.3 each, 99.9 together.
  t.put(kSummaryTotalRow, kOfTotalCol, percentage_text(kWholeTotal));
  put_amount(t, kSummaryTotalRow, kWonLostCol, won_lost);
  // Taken from the two totals, not averaged over the rows: 100 won on 200 and nothing on 600 gives
  // 12.5, not 25.0.
  t.put(kSummaryTotalRow, kOfWageredCol, percentage_text(percentage_tenths(won_lost, wagered)));
  enter_to_continue(t);
}

void show_types(Terminal& t, const TypeRows& rows, const SportProfit& profit) {
  t.put(rows.first_row, 11, rows.sport.code_text());
  for (WagerKind kind : kWagerKinds) {
    // This ends the loop instead of skipping one kind, so teasers must stay last in kWagerKinds.
    if (kind == WagerKind::kTeaser && !rows.sport.takes_teasers()) break;
    const KindProfit& of_kind = profit.of(kind);
    const int row = rows.first_row + int(kind);
    t.put(row, 14, kKindNames[int(kind)]);
    put_amount(t, row, 19, of_kind.wagered);
    put_amount(t, row, 46, of_kind.won_lost);
    t.put(row, kOfWageredCol, percentage_text(percentage_tenths(of_kind.won_lost, of_kind.wagered)));
  }
}

}  // namespace

void profit_and_loss(SetupCall& call) {
  Terminal& t = call.terminal();
  draw_header(call, "PROFIT/LOSS");
  LineFile lines(call.office());
  if (!controls_on_file(t, lines, kSports)) return;
  // Read once before the first page, so the summary and the by-type pages agree even if totals
  // change on file while the operator is reading.
  const auto profits = read_profits(lines);
  show_summary(call, profits);
  for (std::size_t page = 0; page < kPages.size(); ++page) {
    draw_header(call, page == 0 ? "P/L By TYPE" : "PROFIT/LOSS");
    for (const TypeRows& rows : kPages[page])
      if (rows.sport.is_known()) show_types(t, rows, profits[rows.sport.index()]);
    // Pauses between pages only; after the last one the closing prompt below does the waiting.
    if (page + 1 < kPages.size()) enter_to_continue(t);
  }
  clear_message(t);
  t.put(kMessageRow, 1, "Display Ended, Hit Enter", Emphasis::kBright);
  wait_for_answer(t, 26);
}

}  // namespace tb::setup
